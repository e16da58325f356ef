/*
 * Keeps the count of endless reward boxes taken as a save record under its own key.
 */
#pragma once

#include "data/save/LocalDataBase.h"

/// How many endless reward boxes were taken.
class EndlessRewardLocalData : public TopLocalData<EndlessRewardLocalData> {
public:
    static constexpr const char* Key = "endless_reward_localdata";
    // A record read from the store reports IsInitLoadData until its first save.
    static constexpr bool MarkOnRead = true;

    int GetRewardBoxCount() const { return mGetRewardBoxCount; }
    void SetGetRewardBoxCount(int value);

protected:
    void Init() override;

private:
    int mGetRewardBoxCount = 0;

    KM_JSON_NAMED_FRIEND(EndlessRewardLocalData, (GetRewardBoxCount, mGetRewardBoxCount))
};
