#pragma once
// One sector of the wheel: shows its row's reward through a pooled SpinRewardItem.

#include <optional>

#include "data/tables/TurnTableData.h"
#include "engine/Object.h"
#include "framework/ui/UIMonoBase.h"

class SpinRewardItem;

class SpinItemCell : public UIMonoBase {
    KM_COMPONENT(SpinItemCell)
public:
    void Init(const TurnTableData* data);
    void ShowReward();
    void RefreshShow();

    SpinRewardItem* RewardItem() const;
    const TurnTableData* Data() const { return mTurnTableData ? &*mTurnTableData : nullptr; }

private:
    std::optional<TurnTableData> mTurnTableData;
    engine::Ref<engine::Component> mRewardItem;
};
