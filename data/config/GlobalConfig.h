/*
 * One flat record of numbers that Utils::LoadGlobalConfig fills from JSON and CommonFormManager
 * hands out as a const pointer. Each member starts at zero, so a default-constructed record is all
 * zeros until the JSON is read into it. A read that reports failure drops the whole record, so
 * callers get null and not a half-filled one.
 */
#pragma once

#include "engine/Json.h"

/// The game's global numbers, read from "Settings/GlobalConfig" (member names as in the file,
/// odd spellings included).
class GlobalConfig {
public:
    int InitLevelId = 0;
    int FirstLevelId = 0;
    float LikeRatio = 0.0f;
    int EngeryPropId = 0;
    int AddExtraCustomerPropId = 0;
    int AddExtraTimePropId = 0;
    int TryAgainPropId = 0;
    int SupperCookPropId = 0;
    int DoubleCoinsPropId = 0;
    int FastCookingPropId = 0;
    int CakePropId = 0;
    /// A FormShop id despite its name: the energy purchase window's offer.
    int BuyEnergy_PropId = 0;
    int AddExtraCustomerShopId = 0;
    int AddExtraTimeShopId = 0;
    int TryAgainShopId = 0;
    int SupperCookShopId = 0;
    int DoubleCoinsShopId = 0;
    int FastCookingShopId = 0;
    int CakeShopId = 0;
    int TimeWarning = 0;
    float GarbagePunishRatio = 0.0f;
    int EnergyMax = 0;
    int EnergyCost = 0;
    int EnergyRecoveryTime = 0;
    int EnergyPrice = 0;
    int EnergyAdRecovery = 0;
    int VipCustomerUnlock_StageId = 0;
    int VipCustomerUnlock_LevelId = 0;
    int GetDiamondRewardId = 0;
    int GetEnergyRewardId = 0;
};

// Repeats the members above by name; a new member has to be added here as well to take part in the
// JSON mapping.
KM_JSON(GlobalConfig, InitLevelId, FirstLevelId, LikeRatio, EngeryPropId, AddExtraCustomerPropId, AddExtraTimePropId,
        TryAgainPropId, SupperCookPropId, DoubleCoinsPropId, FastCookingPropId, CakePropId, BuyEnergy_PropId,
        AddExtraCustomerShopId, AddExtraTimeShopId, TryAgainShopId, SupperCookShopId, DoubleCoinsShopId,
        FastCookingShopId, CakeShopId, TimeWarning, GarbagePunishRatio, EnergyMax, EnergyCost, EnergyRecoveryTime,
        EnergyPrice, EnergyAdRecovery, VipCustomerUnlock_StageId, VipCustomerUnlock_LevelId, GetDiamondRewardId,
        GetEnergyRewardId)
