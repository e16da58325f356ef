#pragma once
// The combo bar of the HUD: tick marks spaced along its background, a filled image for the combo level,
// a ring for the combo's time left, and the "+n" label of the combo coins just credited.

#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMonoBase.h"

class UIComboItem : public UIMonoBase {
    KM_COMPONENT(UIComboItem)

    std::vector<engine::Ref<engine::Transform>> TickMarkList;
    engine::Ref<engine::RectTransform> RtComboBarBg;
    engine::Ref<engine::Image> ImgComboTimeCountDown;
    engine::Ref<engine::Image> ImgComboLevelBar;
    engine::Ref<engine::GameObject> ObjComboCoin;
    engine::Ref<engine::Text> TxtComboCoin;
    engine::Ref<engine::Animator> AnimatorController;

    /// Tick marks evenly along the bar; both fills empty; no label.
    void Init();
    /// The level fill moves to barValue over `duration` (linear) and ends exactly there.
    void SetComboBar(float barValue, float duration);
    void RefreshComboTimeCountDown(float timeRatio);
    /// "+coin" on the label, shown, and its "show" clip.
    void ShowCoin(int coin);
    /// The label's clip has ended: hidden again.
    void OnShowCoinAnimeEnd();

protected:
    void Awake() override;

private:
    int mHashId_Show = 0;
};
