/*
 * Sets up a level bounded by time. The limit comes from the level row, may be changed by a buff
 * that depends on the goal, and is then given to both the customer manager and the score sheet.
 */
#include "level/rules/GameBehaviourTimeLimit.h"

#include "data/registry/StageFormManager.h"
#include "data/tables/LevelData.h"
#include "level/LevelBuffManager.h"
#include "level/LevelManager.h"
#include "level/customer/CustomerManagerTimeLimit.h"
#include "level/rules/LevelResult.h"

void GameBehaviourTimeLimit::OnGameInit(const LevelData* levelData, int levelId) {
    GameBehaviourController::OnGameInit(levelData, levelId);
    // Without a level row the limit is 0 and no buff is applied.
    mLevelTimeLimit = levelData ? levelData->TimeLimit : 0;
    // Coin levels keep the row's limit. The buff comes before the two copies below, so manager and
    // sheet hold the same figure.
    if (levelData && levelData->Goal == GoalMode::Like)
        mLevelTimeLimit = LevelBuffManager::Instance()->SetTimeBuff_Like(mLevelTimeLimit);
    else if (levelData && levelData->Goal == GoalMode::Dish)
        mLevelTimeLimit = LevelBuffManager::Instance()->SetTimeBuff_Dish(mLevelTimeLimit);
    auto manager = std::make_unique<CustomerManagerTimeLimit>();
    const Kettlemoor::StageFormManager* tables = StageFormAgent();
    manager->Init(tables ? tables->GetTimeLineData(levelId) : nullptr);
    manager->LevelTimeLimit = static_cast<float>(mLevelTimeLimit);
    mLevelResult->TimeLimit = mLevelTimeLimit;
    mCustomerManager = std::move(manager);
}

void GameBehaviourTimeLimit::OnGameEnd() {
    if (LevelManager* level = LevelManager::Instance()) level->CloseAllCustomerBill();
}

void GameBehaviourTimeLimit::ForceAllCustomerLeave() {
    if (mCustomerManager) mCustomerManager->ForceAllCustomerLeave(false);
}
