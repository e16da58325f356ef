#pragma once

#include <string>

#include "engine/Json.h"

/// One combo step; Id is the combo level (serves in the current chain).
class ComboData {
public:
    int Id = 0;
    /// The number the combo display shows; the largest is the maximum combo.
    int ComboCount = 0;
    /// Seconds allowed since the previous serve before the chain starts again.
    float Time = 0.0f;
    bool IsShowComboEffect = false;
    int Coin = 0;
    std::string AudioEffect;
};
KM_JSON(ComboData, Id, ComboCount, Time, IsShowComboEffect, Coin, AudioEffect)
