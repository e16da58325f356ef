#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/tables/ConfigEnums.h"
#include "engine/Json.h"

/// One cooking method; MethodType picks the behaviour level play gives it.
class CookingMethodData {
public:
    int Id = 0;
    std::string Note;
    CookingMethodType MethodType = CookingMethodType::Take;
    /// Whole seconds of cooking.
    int CookTime = 0;
    /// Seconds a finished food may wait before it burns; 0 or less: never.
    int BurnTime = 0;
    /// Foods put in (FormFood ids); a first entry of -1 means none is needed.
    std::optional<std::vector<int>> InputFoodIdList;
    std::optional<std::vector<int>> ExtraMaterialIdList;
    int OutputFoodId = 0;
    /// Dish methods: the dishes they can plate.
    std::optional<std::vector<int>> DishOutputFoodIdList;
    /// Extra methods: the foods they can produce.
    std::optional<std::vector<int>> ExtraOutputFoodIdList;
    int OutputCount = 0;
    int NextMethodId = 0;
    int DishMethodId = 0;
    int OpenLevelId = 0;
    /// Chain methods: their sub-methods.
    std::optional<std::vector<int>> SubMethodIdList;
};
KM_JSON(CookingMethodData, Id, Note, MethodType, CookTime, BurnTime, InputFoodIdList, ExtraMaterialIdList, OutputFoodId,
        DishOutputFoodIdList, ExtraOutputFoodIdList, OutputCount, NextMethodId, DishMethodId, OpenLevelId,
        SubMethodIdList)
