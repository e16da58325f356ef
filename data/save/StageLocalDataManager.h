#pragma once

#include <list>

#include "data/save/LocalDataBase.h"
#include "data/save/StageLocalData.h"

/// Progress per stage, and the highest level won.
class StageLocalDataManager : public TopLocalData<StageLocalDataManager> {
public:
    static constexpr const char* Key = "stage_localdata_manager";
    static constexpr bool MarkOnRead = true;

    /// One entry per stage touched, in ascending StageId (a list, so entries keep their address).
    std::list<StageLocalData>& StageLocalDataList() { return mStageLocalDataList; }
    const std::list<StageLocalData>& StageLocalDataList() const { return mStageLocalDataList; }
    void SetStageLocalDataList(std::list<StageLocalData> value);
    /// Highest level id won so far.
    int LatestLevelId() const { return mLatestLevelId; }
    void SetLatestLevelId(int value);

    /// The stage's entry. When missing: null without autoCreate; otherwise a new entry, which is kept
    /// (in StageId order, flagging the data manager) only for a stage id above 0.
    StageLocalData* GetData(int stageId, bool autoCreate);

protected:
    void Init() override;

private:
    std::list<StageLocalData> mStageLocalDataList;
    int mLatestLevelId = 0;
    /// Entries handed out for stage ids of 0 or less: never stored, only kept alive.
    std::list<StageLocalData> mUnstoredEntries;

    KM_JSON_NAMED_FRIEND(StageLocalDataManager, (StageLocalDataList, mStageLocalDataList),
                         (LatestLevelId, mLatestLevelId))
};
