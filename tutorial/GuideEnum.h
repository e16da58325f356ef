#pragma once

/// Where a guide runs: on the world map or inside a level.
enum class GuideEnum : int { None = 0, GameOutside = 1, GameInside = 2 };
