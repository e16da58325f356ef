#pragma once

/// The boosters chosen before a level.
enum class LevelExternalPropEnum : int { None = -1, SuperCook = 0, DoubleCoins = 1, FastCooking = 2 };
