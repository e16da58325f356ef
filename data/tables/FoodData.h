#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

/// One food.
class FoodData {
public:
    int Id = 0;
    std::string Msg;
    std::string Name;
    /// Audio key played when the food is plated; none when empty.
    std::string AudioEffect;
    /// Parts (FormFoodIcon ids) stacked to show the food in the scene.
    std::optional<std::vector<int>> SceneIconAssembleList;
    /// Parts stacked to show the food in an order bubble.
    std::optional<std::vector<int>> OrderIconAssembleList;
};
KM_JSON(FoodData, Id, Msg, Name, AudioEffect, SceneIconAssembleList, OrderIconAssembleList)
