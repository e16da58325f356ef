/*
 * Keeps one plated food and turns a cooked food into its plated form by list position. The same
 * food object is shown on the station's mount and changed in place when a topping is added, while
 * the output id follows it. Taps serve the output to a customer, and a food that cannot be served
 * may be thrown away. Reset empties the plate and takes it off the level manager's dish list.
 */
#include "level/cooking/CookingMethodDish.h"

#include <algorithm>

#include "app/audio/AudioManager.h"
#include "data/tables/FoodData.h"
#include "engine/Log.h"
#include "level/LevelManager.h"
#include "level/cooking/LevelTaskManagement.h"
#include "level/cooking/ServeFlight.h"
#include "level/food/Food.h"
#include "level/food/FoodMount.h"
#include "level/food/FoodPool.h"
#include "level/stage/StageContext.h"
#include "level/station/Content.h"

namespace {
// Accepts null, because DishFood calls it even when no plated food was found.
void PlayFoodSound(const FoodPtr& food) {
    if (!food || !food->FoodDataAgent || food->FoodDataAgent->AudioEffect.empty()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffectMusic(food->FoodDataAgent->AudioEffect);
}
}  // namespace

bool CookingMethodDish::CanDishFood(const Food* food) {
    // A plate that already holds a food refuses another until Reset clears it.
    if (!food || CurFood || food->IsScorched || !mInputFoodIdList) return false;
    return std::find(mInputFoodIdList->begin(), mInputFoodIdList->end(), food->Id()) != mInputFoodIdList->end();
}

void CookingMethodDish::DishFood(int dishFoodId) {
    const auto& inputs = mRow->InputFoodIdList;
    mIndex = -1;
    if (inputs) {
        auto it = std::find(inputs->begin(), inputs->end(), dishFoodId);
        // The input and plated lists run in parallel: with inputs 11, 12 and plated foods 21, 22,
        // dishing 12 gives index 1 and so food 22.
        if (it != inputs->end()) mIndex = static_cast<int>(it - inputs->begin());
    }
    CurFood = nullptr;
    const auto& plated = mRow->DishOutputFoodIdList;
    // The plated list may be shorter than the input list, so the index is checked against it
    // separately.
    if (mIndex >= 0 && plated && mIndex < static_cast<int>(plated->size())) {
        const int id = (*plated)[static_cast<size_t>(mIndex)];
        FoodPool* pool = StageContext::Pool();
        CurFood = pool ? pool->GetFoodClass(id) : std::make_shared<Food>(id);
        mOutputFoodId = id;
    }
    AddOutput(mCanOutputCount);
    if (CurFood) {
        if (FoodMount* mount = ContentAgent ? ContentAgent->GetFoodMount(0) : nullptr)
            mount->AddDishFood(CurFood, Food::FoodState::Done);
    } else {
        engine::Log::Error("CurFood is null");
    }
    if (LevelManager* lm = LevelManager::Instance(); lm && lm->TaskManagement) lm->TaskManagement->ClearCurrentTask();
    PlayFoodSound(CurFood);
}

void CookingMethodDish::AddIngredient(const FoodData* foodData) {
    if (!foodData || !CurFood) return;
    CurFood->FoodDataAgent = foodData;
    // GetFood builds from this id, so it must change with the row or the customer check would
    // still see the food without its topping.
    mOutputFoodId = foodData->Id;
    if (FoodMount* mount = ContentAgent ? ContentAgent->GetFoodMount(0) : nullptr) mount->RefreshFood();
    PlayFoodSound(CurFood);
}

bool CookingMethodDish::BeginCook() {
    if (!HaveOutput()) return false;
    return ServeOutputToCustomer();
}

void CookingMethodDish::TakeOutput(const FoodPtr& food) { TakeServedOutput(food); }

bool CookingMethodDish::CanThrowRubbish() {
    if (!HaveOutput()) return true;
    FoodPtr food = GetFood();
    LevelManager* lm = LevelManager::Instance();
    // Also true when there is no level manager or no food to ask about.
    return !(food && lm && lm->CanServed(food.get()));
}

bool CookingMethodDish::ThrowRubbish() {
    if (!HaveOutput()) return false;
    FoodPtr food = GetFood();
    if (!food) return false;
    LevelManager* lm = LevelManager::Instance();
    if (lm && lm->CanServed(food.get())) return false;
    if (lm) lm->SendGarbage(food.get(), ContentAgent);
    return true;
}

void CookingMethodDish::Reset() {
    // The held food is dropped first, so the plate is already empty when the base reset runs.
    CurFood = nullptr;
    mIndex = -1;
    CookingMethod::Reset();
    if (LevelManager* lm = LevelManager::Instance()) lm->RemoveDishMethod(this);
}
