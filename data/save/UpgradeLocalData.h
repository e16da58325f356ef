#pragma once

#include "data/save/LocalDataBase.h"

/// An upgrade item of a stage that the player has already seen. Part of a stage entry: its setters mark the stage
/// record.
class UpgradeLocalData : public LocalDataBase {
public:
    UpgradeLocalData() = default;
    UpgradeLocalData(int stageId, int upgradeItemId) : mStageId(stageId), mUpgradeItemId(upgradeItemId) {}

    int StageId() const { return mStageId; }
    void SetStageId(int value);
    /// An upgrade item's ItemId.
    int UpgradeItemId() const { return mUpgradeItemId; }
    void SetUpgradeItemId(int value);

    /// Marks the stage record the local data holds.
    void SetDirty() override;

private:
    int mStageId = 0;
    int mUpgradeItemId = 0;

    KM_JSON_NAMED_FRIEND(UpgradeLocalData, (StageId, mStageId), (UpgradeItemId, mUpgradeItemId))
};
