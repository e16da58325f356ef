/*
 * Sets up a level bounded by its number of customers: the manager is built from the level's
 * timeline, and the total it reports becomes the limit on the score sheet.
 */
#include "level/rules/GameBehaviourCountLimit.h"

#include "data/registry/StageFormManager.h"
#include "level/LevelManager.h"
#include "level/customer/CustomerManagerCountLimit.h"
#include "level/rules/LevelResult.h"

void GameBehaviourCountLimit::OnGameInit(const LevelData* levelData, int levelId) {
    // Must run first, because it creates the mLevelResult written to below.
    GameBehaviourController::OnGameInit(levelData, levelId);
    auto manager = std::make_unique<CustomerManagerCountLimit>();
    const Kettlemoor::StageFormManager* tables = StageFormAgent();
    manager->Init(tables ? tables->GetTimeLineData(levelId) : nullptr);
    manager->CustomerCount = manager->GetTotalCustomerCount();
    mLevelResult->CountLimit = manager->CustomerCount;
    mCustomerManager = std::move(manager);
}

void GameBehaviourCountLimit::OnGameEnd() {
    // Replaces the base version, which only logs.
    if (LevelManager* level = LevelManager::Instance()) level->CloseAllCustomerBill();
}

void GameBehaviourCountLimit::ForceAllCustomerLeave() {
    if (mCustomerManager) mCustomerManager->ForceAllCustomerLeave(true);
}
