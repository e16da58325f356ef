/*
 * Holds at most one food and hangs its picture under the mount's own transform. The two add
 * methods fill an empty mount and end in Attach; on an occupied mount they keep the present food
 * and just show its picture again. RemoveFood empties the mount and hands the food on to its
 * Recovery.
 */
#include "level/food/FoodMount.h"

#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "level/food/FoodPool.h"
#include "level/stage/StageContext.h"

KM_REGISTER_COMPONENT(FoodMount, MonoBase)

bool FoodMount::HasFood() {
    if (!CurFood) return false;
    engine::GameObject* picture = CurFood->GetObjFood();
    return picture && picture->activeSelf();
}

void FoodMount::Attach(engine::GameObject* picture, int foodId) {
    if (!picture) {
        engine::Log::Error("Food not found, Id: " + std::to_string(foodId));
        return;
    }
    picture->transform()->SetParent(transform(), false);
    picture->transform()->SetLocalPosition({0, 0, 0});
    picture->transform()->SetLocalRotation(engine::Quaternion::identity());
    picture->transform()->SetLocalScale({1, 1, 1});
}

// With a food already here foodId is ignored, so call RemoveFood first to swap foods.
void FoodMount::AddFood(int foodId) {
    if (CurFood) {
        if (engine::GameObject* picture = CurFood->GetObjFood()) picture->SetActive(true);
        return;
    }
    FoodPool* pool = StageContext::Pool();
    CurFood = pool ? pool->GetFoodClass(foodId) : std::make_shared<Food>(foodId);
    Attach(CurFood->GetObjFood(), foodId);
}

void FoodMount::AddDishFood(const FoodPtr& food, Food::FoodState state) {
    if (!food) return;
    if (CurFood) {
        if (engine::GameObject* picture = CurFood->GetObjFood(state)) picture->SetActive(true);
        return;
    }
    CurFood = food;
    Attach(CurFood->GetObjFood(state), food->Id());
}

void FoodMount::RemoveFood() {
    if (!CurFood) return;
    // The mount is emptied before Recovery runs, so code reached from there already sees no food
    // here.
    FoodPtr food = std::move(CurFood);
    CurFood = nullptr;
    food->Recovery();
}

void FoodMount::RefreshFood() {
    if (CurFood) CurFood->RefreshFood(Food::FoodState::Done);
}
