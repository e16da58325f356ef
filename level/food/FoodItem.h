#pragma once

#include <vector>

#include "framework/base/MonoBase.h"
#include "level/food/FoodLevel.h"

class FoodIconData;
class FoodLevel;

/// One picture part of a food; shows the visual of the player's level of its food.
class FoodItem : public MonoBase {
    KM_COMPONENT(FoodItem)

    int FoodId = 0;
    std::vector<engine::Ref<engine::GameObject>> ObjFoodLevels;
    const FoodIconData* FoodIconDataAgent = nullptr;

    void InitLevel(const FoodIconData* foodIconData);
    int GetFoodLevel() const;
    int CurrentLevel() const { return mLevel; }
    FoodLevel* CurrentFoodLevel() const { return mFoodLevel.Get(); }
    void StartFoodCooking();
    void StartFoodDone();
    void StartFoodBurn();
    void Reset();

private:
    int mLevel = 1;
    engine::Ref<FoodLevel> mFoodLevel;
};
