#pragma once

#include "data/save/LocalDataBase.h"

/// State of one reward of a level-pass tier.
enum class PassCheckRewardState : int { Locked = 0, Unlocked = 1, GetReward = 2 };

/// One tier of the level-pass track; an entry of the pass-check record, whose setters mark it.
class PassCheckLocalData : public LocalDataBase {
public:
    PassCheckLocalData() = default;
    explicit PassCheckLocalData(int id) : mId(id) {}

    /// A pass-check table row's Id.
    int Id() const { return mId; }
    void SetId(int value);
    PassCheckRewardState FreeItemState() const { return mFreeItemState; }
    void SetFreeItemState(PassCheckRewardState value);
    PassCheckRewardState AdItemState() const { return mAdItemState; }
    void SetAdItemState(PassCheckRewardState value);

    /// Marks the pass-check record the local data holds.
    void SetDirty() override;

private:
    int mId = 0;
    PassCheckRewardState mFreeItemState = PassCheckRewardState::Locked;
    PassCheckRewardState mAdItemState = PassCheckRewardState::Locked;

    KM_JSON_NAMED_FRIEND(PassCheckLocalData, (Id, mId), (FreeItemState, mFreeItemState), (AdItemState, mAdItemState))
};
