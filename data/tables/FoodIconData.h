#pragma once

#include <string>

#include "engine/Json.h"

/// One food picture part; pooled as the stage's StageAssetsPath followed by Icon.
class FoodIconData {
public:
    int Id = 0;
    std::string Msg;
    std::string Icon;
};
KM_JSON(FoodIconData, Id, Msg, Icon)
