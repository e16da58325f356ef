#pragma once

#include "data/save/LocalDataBase.h"

/// State of one day of the sign-in cycle.
enum class DailyRewardState : int { Locked = 0, Missing = 1, Unlocked = 2, GetReward = 3 };

/// One day of the sign-in cycle; an entry of the daily record, whose setters mark it.
class DailyLocalData : public LocalDataBase {
public:
    DailyLocalData() = default;
    DailyLocalData(int id, DailyRewardState state) : mId(id), mState(state) {}

    /// The daily table row's Id.
    int Id() const { return mId; }
    void SetId(int value);
    DailyRewardState State() const { return mState; }
    void SetState(DailyRewardState value);

    /// Marks the daily record the local data holds.
    void SetDirty() override;

private:
    int mId = 0;
    DailyRewardState mState = DailyRewardState::Locked;

    KM_JSON_NAMED_FRIEND(DailyLocalData, (Id, mId), (State, mState))
};
