#pragma once

#include <functional>
#include <vector>

#include "engine/twod/Renderer.h"
#include "framework/base/MonoBase.h"

class FoodData;
class FoodItem;
class StageData;

/// The picture of a food: its parts stacked under one sorting group.
class FoodGroup : public MonoBase {
    KM_COMPONENT(FoodGroup)

    enum class FoodIconType : int { SceneIcon = 0, OrderIcon = 1 };

    engine::Ref<engine::SortingGroup> mSortingGroup;
    std::vector<engine::Ref<FoodItem>> mFoodItems;
    /// Every part object taken from the pool, with the name it goes back under.
    std::vector<std::pair<engine::Ref<engine::GameObject>, std::string>> mPartObjects;

    static void CreateFoodGroup(const FoodData* foodData, FoodGroup* group, engine::GameObject* foodParent,
                                const std::function<void()>& callback, FoodIconType foodIconType);
    void StartFoodCooking();
    void StartFoodDone();
    void StartFoodBurn();
    void RecoveryFoodItems(const StageData* stageData);
    void Reset();
};
