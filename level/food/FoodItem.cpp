/*
 * Picks which level visual of a picture part is shown and sends state changes to that visual
 * alone. InitLevel has to run first, since it sets mFoodLevel; until then the state calls do
 * nothing.
 */
#include "level/food/FoodItem.h"

#include <algorithm>

#include "data/save/StageLocalData.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "level/food/FoodLevel.h"
#include "level/stage/StageContext.h"

KM_REGISTER_COMPONENT(FoodItem, MonoBase, FoodId, ObjFoodLevels)

void FoodItem::InitLevel(const FoodIconData* foodIconData) {
    if (!foodIconData) {
        engine::Log::Error("没有获取到 FoodIconData");
        return;
    }
    FoodIconDataAgent = foodIconData;
    // Levels count from 1 and are capped at the number of visuals: a saved level 5 with 3 visuals
    // gives 3, which shows index 2. With no visuals it becomes 0 and nothing is shown.
    mLevel = std::min(GetFoodLevel(), static_cast<int>(ObjFoodLevels.size()));
    // Cleared so that a missing visual cannot leave the previous one receiving state changes.
    mFoodLevel = nullptr;
    for (size_t i = 0; i < ObjFoodLevels.size(); ++i) {
        engine::GameObject* visual = ObjFoodLevels[i].Get();
        if (!visual) continue;
        const bool current = static_cast<int>(i) == mLevel - 1;
        visual->SetActive(current);
        visual->transform()->SetLocalPosition({0, 0, 0});
        visual->transform()->SetLocalRotation(engine::Quaternion::identity());
        visual->transform()->SetLocalScale({1, 1, 1});
        if (current) mFoodLevel = visual->GetComponent<FoodLevel>();
    }
}

int FoodItem::GetFoodLevel() const {
    const StageLocalData* save = StageContext::SaveRecord();
    return save ? save->GetFoodLevel(FoodId) : 1;
}

void FoodItem::StartFoodCooking() {
    if (mFoodLevel) mFoodLevel->StartFoodCooking();
}
void FoodItem::StartFoodDone() {
    if (mFoodLevel) mFoodLevel->StartFoodDone();
}
void FoodItem::StartFoodBurn() {
    if (mFoodLevel) mFoodLevel->StartFoodBurn();
}
void FoodItem::Reset() {
    if (mFoodLevel) mFoodLevel->Reset();
}
