#pragma once

#include "data/save/LocalDataBase.h"

/// Upgrade level of one food of the stage; a food without entry is at level 1. Part of a stage entry: its setters mark
/// the stage record.
class FoodLocalData : public LocalDataBase {
public:
    FoodLocalData() = default;
    FoodLocalData(int foodId, int foodLv) : mFoodId(foodId), mFoodLv(foodLv) {}

    int FoodId() const { return mFoodId; }
    void SetFoodId(int value);
    int FoodLv() const { return mFoodLv; }
    void SetFoodLv(int value);

    /// Marks the stage record the local data holds.
    void SetDirty() override;

private:
    int mFoodId = 0;
    int mFoodLv = 0;

    KM_JSON_NAMED_FRIEND(FoodLocalData, (FoodId, mFoodId), (FoodLv, mFoodLv))
};
