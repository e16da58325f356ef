#pragma once
// The floating coin amount over a paying customer: "add" for a gain, "reduce" for a loss; the clip's
// end returns it to the pool.

#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIItemBase.h"

class UIAddCoinItem : public UIItemBase {
    KM_COMPONENT(UIAddCoinItem)

    engine::Ref<engine::Animator> AnimatorController;
    engine::Ref<engine::Text> TxtAddCoin;
    engine::Ref<engine::Text> TxtReduceCoin;

    /// "$n" and n on the two texts, then the trigger of its sign.
    void ShowCoin(int coinCount);
    /// The clip's end: back to the pool as "UIAddCoinItem".
    void OnAnimeEnd();

protected:
    void Awake() override;

private:
    int mHashId_Add = 0;
    int mHashId_Reduce = 0;
};
