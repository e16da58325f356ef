#pragma once
// The tutorial's enumerations. The table-stored ones (trigger, action, finish condition, window guide
// ids) are read by the data layer too, so they live in its enum header; they are named here for the
// tutorial's readers.

#include "data/tables/ConfigEnums.h"

/// Where a guide runs: on the world map or inside a level.
enum class GuideEnum : int { None = 0, GameOutside = 1, GameInside = 2 };
