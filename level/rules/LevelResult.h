#pragma once
// The score sheet of one level run: what the level asks for, what has been earned and what has gone
// wrong. The run state keeps the sheet of the level just finished after the game scene is gone, so the
// stations and the customer it names are held by weak handles.

#include <memory>

#include "data/tables/ConfigEnums.h"
#include "engine/Object.h"
#include "level/station/Content.h"

class Customer;
class FailureConditionData;

class LevelResult {
public:
    LevelResult() = default;
    virtual ~LevelResult() = default;

    int StageId = 0;
    int LevelId = 0;
    int NextLevelId = 0;
    GameMode Mode = GameMode::CountLimit;
    GoalMode Goal = GoalMode::None;
    int GoalValue = 0;
    int CountLimit = 0;
    int TimeLimit = 0;
    /// Milliseconds of the timer service when the controller was made.
    double StartTime = 0;
    int ReviveCount = 0;
    /// Combo coins not yet credited by the game window.
    int DelayComboCoin = 0;
    int DiamondCount = 0;
    int MedalCount = 0;
    int CoinCount = 0;
    int ComboCoinCount = 0;
    int DishCount = 0;
    int LikeCount = 0;
    /// The level's failure condition; null when it has none.
    const FailureConditionData* CurLevelFailureCondition = nullptr;
    engine::Ref<Content> BurnContent;
    int BurnCount = 0;
    std::weak_ptr<Customer> UnHappyCustomer;
    int UnHappyCount = 0;
    engine::Ref<Content> GabageFoodContent;
    int GabageFoodCount = 0;

    /// The failure condition's type; None when the level has no condition row.
    LevelTargetType FailureTargetType() const;
    /// The goal's counter.
    int ResultValue() const;
    bool NeedExtra() const { return ResultValue() < GoalValue; }
    /// The failure condition's counter is above 0.
    bool CheckGameFalse() const;
    bool NeedTryAgain() const { return CheckGameFalse(); }
    bool IsSuccess() const { return !CheckGameFalse() && ResultValue() >= GoalValue; }
    /// A landing bill adds its score to the goal's counter.
    void SettlementBill(int score);
    /// A revive: the counters of every condition back to 0.
    void ResetFailureCondition();
};
