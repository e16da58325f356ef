#pragma once
// The reward picture in one wheel sector (a pooled UI item, named as the wheel table's PrefabPath).

#include <string>

#include "data/tables/RewardData.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMonoBase.h"

class SpinRewardItem : public UIMonoBase {
    KM_COMPONENT(SpinRewardItem)
public:
    /// Count "x{PropCount}", icon back to opaque white.
    void Init(const RewardData& data, const std::string& path);
    /// The icon blinks (alpha to 0.5 and back, without end).
    void ShowReward();
    /// The blinking stops; the icon is opaque white again.
    void RefreshShow();
    /// Back to the UI-item pool under its name.
    void Recycle();

    const RewardData& Data() const { return mRewardData; }
    engine::Image* Icon() const { return mImgIcon.Get(); }

protected:
    void Awake() override;

private:
    void FindParts();

    engine::Ref<engine::Image> mImgIcon;
    engine::Ref<engine::Text> mTxtCount;
    RewardData mRewardData;
    std::string mSpinItemPath;
};
