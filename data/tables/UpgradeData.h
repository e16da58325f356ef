#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/tables/ConfigEnums.h"
#include "engine/Json.h"

/// One level of one upgrade item (rows sharing ItemId are that item's levels).
class UpgradeData {
public:
    int Id = 0;
    std::string Note;
    int ItemId = 0;
    int Level = 0;
    UpgradeEnum UpgradeType = UpgradeEnum::Content;
    /// Stations or foods (by UpgradeType) the item sets.
    std::optional<std::vector<int>> TargetIdList;
    std::optional<std::vector<int>> TargetContentIdList;
    std::optional<std::vector<int>> TargetFoodIdList;
    std::string Name;
    bool CanShow = false;
    /// Coin price of the upgrade shown with this level; negative is never affordable.
    int CostCoin = 0;
    /// Station values at this level; 0 keeps the method's.
    int CookTime = 0;
    int BurnTime = 0;
    int OutputCount = 0;
    /// Price of a raw food at this level.
    int FoodPrice = 0;
    int OpenContentCount = 0;
    /// Picture sprite in the stage's upgrade atlas.
    std::string ImgPath;
};
KM_JSON(UpgradeData, Id, Note, ItemId, Level, UpgradeType, TargetIdList, TargetContentIdList, TargetFoodIdList, Name,
        CanShow, CostCoin, CookTime, BurnTime, OutputCount, FoodPrice, OpenContentCount, ImgPath)
