#pragma once

#include "data/tables/ConfigEnums.h"
#include "engine/Json.h"

/// An upgrade bought whose effect is still to be shown when a level starts.
class UpgradedItem {
public:
    UpgradeEnum ItemType = UpgradeEnum::Content;
    /// A station or food id.
    int TargetId = 0;
};
KM_JSON(UpgradedItem, ItemType, TargetId)
