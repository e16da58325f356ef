#pragma once

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "level/food/FoodGroup.h"

class FoodData;
class FoodGroup;
namespace Kettlemoor {
class StageFormManager;
}

/// Anything edible of the level: its food row and its look. Shared by whoever holds it; a food is
/// given back to the food pool when served or removed, and one that is simply dropped frees itself
/// (returning its picture to the pool).
class Food : public std::enable_shared_from_this<Food> {
public:
    enum class FoodState : int { Default = -1, Cooking = 0, Done = 1, Burn = 2 };

    explicit Food(int foodId);
    virtual ~Food();
    Food(const Food&) = delete;
    Food& operator=(const Food&) = delete;

    const FoodData* FoodDataAgent = nullptr;
    FoodState mState = FoodState::Default;
    bool IsScorched = false;
    bool IsServed = false;

    /// The row's id; -1 without a row.
    int Id() const;
    void Init(int foodId);
    engine::GameObject* GetObjFood();
    engine::GameObject* GetObjFood(FoodState state);
    engine::GameObject* GetObjFood_UIOrder(int sortingOrder, FoodState state);
    void RefreshFood(FoodState state);
    void StartFoodCooking();
    void StartFoodDone();
    void StartFoodBurn();
    /// The sum of its raw ingredients' prices at their saved food levels.
    virtual int GetPrice() const;
    /// Appends the raw ingredients of the food (stops, with an error line, 16 recipes deep).
    static void GetFoodRaws(const Kettlemoor::StageFormManager* tables, std::vector<int>& list, int foodId,
                            int depth = 0);
    void Recovery();
    void Reset();
    FoodGroup* Picture() const { return mFoodGroup.Get(); }

private:
    void OnPictureReady();
    engine::Ref<FoodGroup> mFoodGroup;
};

using FoodPtr = std::shared_ptr<Food>;
