#pragma once

#include <optional>

#include "app/event/SSP_RewardAdSuccessEvent.h"
#include "app/widget/RewardItem.h"
#include "data/save/PassCheckLocalData.h"
#include "data/tables/RewardData.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/event/IEventHandler.h"
#include "framework/ui/UIMonoBase.h"

class PassCheckItem;

/// One reward half of a level-pass row: its icon, and the collect button, collected mark or closed mark
/// by the half's saved state.
class PassCheckReward : public UIMonoBase {
    KM_COMPONENT(PassCheckReward)
    engine::Ref<engine::Transform> RewardItemRoot;
    engine::Ref<engine::Button> BtnGet;
    engine::Ref<engine::GameObject> ObjGet;
    engine::Ref<engine::GameObject> ObjLocked;
    engine::Ref<engine::CanvasGroup> CanvasGroupAgent;

    virtual void Init(PassCheckItem* passCheckItem);
    virtual void RefreshUI();
    virtual void OnClickGet() {}
    /// The half's pop-in and its icon's.
    void OnShow();

    Kettlemoor::RewardItem* RewardItem() const { return mRewardItem.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    /// The icon of mRewardData, then the look of `state`.
    void RefreshLook(PassCheckRewardState state);

    PassCheckItem* mPassCheckItem = nullptr;
    std::optional<RewardData> mRewardData;
    engine::Ref<Kettlemoor::RewardItem> mRewardItem;
};

/// The free half.
class PassCheckFreeReward : public PassCheckReward {
    KM_COMPONENT(PassCheckFreeReward)
    static constexpr const char* RewardSource = "通行证免费奖励";
    void RefreshUI() override;
    /// Collects the free reward, only while the half is open.
    void OnClickGet() override;
};

/// The advertisement half: asks for a rewarded advertisement and takes its reward when it is for this row.
class PassCheckAdReward : public PassCheckReward, public IEventHandler<Kettlemoor::SSP_RewardAdSuccessEvent> {
    KM_COMPONENT(PassCheckAdReward)
    static constexpr const char* RewardSource = "通行证广告奖励";
    void RefreshUI() override;
    void OnClickGet() override;
    void OnNotify(Kettlemoor::SSP_RewardAdSuccessEvent& msg) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
