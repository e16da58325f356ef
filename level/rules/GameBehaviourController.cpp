/*
 * Common base of the level rules. OnGameInit makes a fresh score sheet from the level row but no
 * customer manager; a derived rule supplies that, and until it does the calls that need one do
 * nothing or answer false or zero. Customers are updated only after OnGameStart and while a
 * manager exists. The money functions work out what a customer pays and what those still at the
 * bar are expected to add to the goal.
 */
#include "level/rules/GameBehaviourController.h"

#include <cmath>

#include "app/ui/UIManager.h"
#include "data/config/GlobalConfig.h"
#include "data/registry/CommonFormManager.h"
#include "data/tables/LevelData.h"
#include "data/world/WorldStageDataInfo.h"
#include "engine/Log.h"
#include "framework/timer/TimerSys.h"
#include "framework/ui/ConStrUI.h"
#include "level/LevelManager.h"
#include "level/customer/Customer.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/rules/LevelResult.h"

// Defined here, where CustomerManagerBase is a complete type, because the unique_ptr member must
// be able to delete it.
GameBehaviourController::~GameBehaviourController() = default;

void GameBehaviourController::OnGameInit(const LevelData* levelData, int) {
    mIsGameStart = false;
    mLevelData = levelData;
    // A new sheet for each init rather than a reset one, so whoever shares the previous sheet
    // keeps its figures.
    auto result = std::make_shared<LevelResult>();
    result->StageId = LevelManager::StageId;
    if (levelData) {
        result->LevelId = levelData->Id;
        result->Mode = levelData->Mode;
        result->Goal = levelData->Goal;
        result->GoalValue = levelData->GoalValue;
        result->CurLevelFailureCondition =
            Kettlemoor::CommonFormManager::GetFailureConditionsData(levelData->FailureConditionsId);
    }
    result->StartTime = TimerSys::Instance()->GetMilliSeconds();
    result->ReviveCount = 0;
    mLevelResult = std::move(result);
}

void GameBehaviourController::OnGameShowBeginUI() {
    UIManager* ui = UIManager::Current();
    if (!ui) return;
    ui->OpenWindow(UIRootType::Window, ConStrUI::GamePanel, true, {});
    ui->OpenWindow(UIRootType::Window, ConStrUI::GoalPanel, true, {});
}

void GameBehaviourController::OnGameRunning(float dt) {
    if (mCustomerManager && mIsGameStart) mCustomerManager->OnUpdate(dt);
}

void GameBehaviourController::OnGameEnd() { engine::Log::Info("OnGameEnd!!!"); }

void GameBehaviourController::OnGameFinish() {
    if (!mCustomerManager) return;
    // Once the manager is gone, OnGameRunning stops updating even though mIsGameStart stays set,
    // and a second finish returns early.
    mCustomerManager->Clear();
    mCustomerManager.reset();
}

const Kettlemoor::StageFormManager* GameBehaviourController::StageFormAgent() {
    LevelManager* level = LevelManager::Instance();
    const WorldStageDataInfo* stage = level ? level->CurrentWoldStageData : nullptr;
    return stage ? stage->StageFormManagerAgent() : nullptr;
}

void GameBehaviourController::TimelinePause() {
    if (mCustomerManager) mCustomerManager->PauseTimeline();
}
void GameBehaviourController::TimelineResume() {
    if (mCustomerManager) mCustomerManager->ResumeTimeline(0);
}
void GameBehaviourController::CustomerPause(bool isAnimationPaused) {
    if (mCustomerManager) mCustomerManager->PauseCustomer(isAnimationPaused);
}
void GameBehaviourController::CustomerResume(bool isAnimationResume) {
    if (mCustomerManager) mCustomerManager->ResumeCustomer(isAnimationResume);
}
void GameBehaviourController::CustomerAIPause() {
    if (mCustomerManager) mCustomerManager->PauseAI();
}
// Without a manager this is false, as is CheckGameEnd: a level not yet set up does not count as
// emptied or ended.
bool GameBehaviourController::IsAllCustomerLeaved() const {
    return mCustomerManager && mCustomerManager->IsAllCustomerLeaved();
}
bool GameBehaviourController::CheckGameEnd() const { return mCustomerManager && mCustomerManager->IsGameEnd(); }

int GameBehaviourController::PatienceBonus(float factor, int price, float patiencePercent) {
    const float bonus = factor * static_cast<float>(price) * patiencePercent;
    return static_cast<int>(std::nearbyint(bonus));
}

int GameBehaviourController::OnCheckout(const Customer* customer) const {
    if (!customer) return 0;
    const int price = customer->FoodPriceTotal;
    // Price 40, factor 0.5 and patience 0.5 make 40 + 10 = 50. Hunger plays no part here, unlike
    // in the estimate below.
    return price + PatienceBonus(customer->PatienceRewardFactor, price, customer->GetPatiencePercent());
}

int GameBehaviourController::EstimateBillScore_AtBar(const Customer* customer) const {
    if (!customer || !mLevelResult) return 0;
    switch (mLevelResult->Goal) {
        case GoalMode::Like: {
            const GlobalConfig* config = Kettlemoor::CommonFormManager::GlobalConfigAgent();
            const float ratio = config ? config->LikeRatio : 0.0f;
            // The comparison is strict: patience exactly at the ratio earns no like. Without a
            // config the ratio is 0, so any patience left is enough.
            return customer->IsCustomerOrderEmpty() && customer->GetPatiencePercent() > ratio ? 1 : 0;
        }
        case GoalMode::Coin: {
            // The food's price counts even while the order is incomplete; the bonus joins only
            // once the order is empty. Hunger doubles the sum after the bonus is rounded: 25 + 12
            // = 37 becomes 74, in line with a hungry coin bill's two landings.
            int value = customer->FoodPriceTotal;
            if (customer->IsCustomerOrderEmpty())
                value += PatienceBonus(customer->PatienceRewardFactor, customer->FoodPriceTotal,
                                       customer->GetPatiencePercent());
            return customer->IsHungry() ? value * 2 : value;
        }
        // Dish goals end here too, so customers at the bar add nothing to their estimate.
        default:
            return 0;
    }
}

int GameBehaviourController::GetUncheckedValue() const {
    if (!mCustomerManager) return 0;
    int total = 0;
    for (Customer* customer : mCustomerManager->GetBarCustomerList())
        if (customer && customer->IsOrderState()) total += EstimateBillScore_AtBar(customer);
    return total;
}
