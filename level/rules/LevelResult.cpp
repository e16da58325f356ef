/*
 * Maps the level's goal to its counter, for adding a bill's score and for reading progress, and
 * maps the failure condition to the counter that can lose the level.
 */
#include "level/rules/LevelResult.h"

#include "data/tables/FailureConditionData.h"

LevelTargetType LevelResult::FailureTargetType() const {
    return CurLevelFailureCondition ? CurLevelFailureCondition->TargetType : LevelTargetType::None;
}

int LevelResult::ResultValue() const {
    switch (Goal) {
        case GoalMode::Coin:
            // Bills raise CoinCount only, so 120 from bills and 15 from combos read as 135.
            return CoinCount + ComboCoinCount;
        case GoalMode::Dish:
            return DishCount;
        case GoalMode::Like:
            return LikeCount;
        default:
            return 0;
    }
}

bool LevelResult::CheckGameFalse() const {
    switch (FailureTargetType()) {
        case LevelTargetType::AllHappy:
            return UnHappyCount > 0;
        case LevelTargetType::NoGarbage:
            return GabageFoodCount > 0;
        case LevelTargetType::NoBurn:
            return BurnCount > 0;
        default:
            return false;
    }
}

void LevelResult::SettlementBill(int score) {
    switch (Goal) {
        case GoalMode::Like:
            LikeCount += score;
            break;
        case GoalMode::Dish:
            DishCount += score;
            break;
        case GoalMode::Coin:
            CoinCount += score;
            break;
        default:
            break;
    }
}

// The earned coins, dishes and likes stay, so a revived run goes on from its score.
void LevelResult::ResetFailureCondition() {
    UnHappyCount = 0;
    GabageFoodCount = 0;
    BurnCount = 0;
    BurnContent.Reset();
    GabageFoodContent.Reset();
}
