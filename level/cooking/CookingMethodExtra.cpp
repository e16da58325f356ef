/*
 * Finishes plated foods held elsewhere in the level instead of cooking its own. A tap passes the
 * accepted inputs to the level manager with a callback, which turns the matched position into the
 * finished food's row. Only after a successful match are the guide marks cleared and the state
 * moved on.
 */
#include "level/cooking/CookingMethodExtra.h"

#include "data/registry/StageFormManager.h"
#include "engine/Log.h"
#include "level/LevelManager.h"
#include "level/food/Food.h"
#include "level/food/FoodPool.h"
#include "level/stage/StageContext.h"
#include "level/station/Content.h"

bool CookingMethodExtra::BeginCook() {
    mIndex = -1;
    // This is more than a query: a true result means the topping has already been applied, so it
    // must be called once per tap.
    const bool started = CanStartMethod();
    if (started) ChangeToNextState();
    return started;
}

bool CookingMethodExtra::CanStartMethod() {
    if (!mInputFoodIdList) return false;
    LevelManager* lm = LevelManager::Instance();
    if (!lm) return false;
    if (!lm->SetIngredientFood(*mInputFoodIdList, [this](int index) { return TakeOutput(index); })) return false;
    TakeOutputOver();
    return true;
}

const FoodData* CookingMethodExtra::TakeOutput(int index) {
    if (index < 0) return nullptr;
    mIndex = index;
    const auto& outputs = mRow->ExtraOutputFoodIdList;
    // Inputs and outputs pair by position: with outputs 31, 32, index 1 gives the row of 32 and
    // index 2 gives null.
    if (!outputs || index >= static_cast<int>(outputs->size())) return nullptr;
    const Kettlemoor::StageFormManager* tables = StageContext::Tables();
    if (!tables) {
        engine::Log::Error("No WorldStageDataInfo");
        return nullptr;
    }
    const FoodData* row = tables->GetFoodData((*outputs)[static_cast<size_t>(index)]);
    // With the index cleared, GetFood returns null again after a completed lookup.
    mIndex = -1;
    return row;
}

void CookingMethodExtra::TakeOutputOver() {
    if (ContentAgent) {
        ContentAgent->IsGuide = false;
        ContentAgent->GuideFoodId = -1;
        ContentAgent->OnTook();
    }
    if (!HaveOutput()) ResetState(false);
}

FoodPtr CookingMethodExtra::GetFood() {
    const auto& outputs = mRow->ExtraOutputFoodIdList;
    if (mIndex < 0 || !outputs || mIndex >= static_cast<int>(outputs->size())) return nullptr;
    if (!StageContext::Tables()) {
        engine::Log::Error("No WorldStageDataInfo");
        return nullptr;
    }
    const int id = (*outputs)[static_cast<size_t>(mIndex)];
    FoodPool* pool = StageContext::Pool();
    return pool ? pool->GetFoodClass(id) : std::make_shared<Food>(id);
}
