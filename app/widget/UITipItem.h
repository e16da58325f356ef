#pragma once
// One floating toast of the tips window: a localised line on a background sized to it, rising and
// fading for a second, then handed back to the window.

#include <string>

#include "app/localization/LocalizeStringHandler.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMonoBase.h"

namespace Kettlemoor {

class UITips;

class UITipItem : public UIMonoBase {
    KM_COMPONENT(UITipItem)
    UITipItem() = default;

    /// The localised text (on "Bg/TxtTipInfo").
    engine::Ref<LocalizeStringHandler> StrInfo;

    /// Belongs to `manager` from now on; placed at the origin of its parent at scale 1.
    void Init(UITips* manager);
    /// Shows the key's text (formatted with param0 unless it is empty), rising and fading.
    void ShowInfo(const std::string& info, const std::string& param0);
    /// Stops the motion and puts the item back as it was made, hidden.
    void Recycle();

    UITips* Manager() const { return mTipsManager; }
    engine::Text* TextInfo() const { return mTxtInfo.Get(); }
    engine::RectTransform* RectTransBg() const { return mRectTransBg.Get(); }

protected:
    void Awake() override;

private:
    UITips* mTipsManager = nullptr;
    engine::Ref<engine::Text> mTxtInfo;
    engine::Ref<engine::Image> mImgBg;
    engine::Vector3 mBasePos;
    engine::Color mBaseColor = engine::Color::white();
    engine::Ref<engine::RectTransform> mRectTransBg;
    engine::Tween mTxtFadeTweener;
    engine::Tween mImgFadeTweener;
    engine::Tween mTransMoveTweener;
};

}  // namespace Kettlemoor
