#pragma once

#include <cstdint>

/// The game's screens. `Updating` and `MapUpdating` are registered but never entered.
enum class GameFsmState : int32_t {
    None = -1,
    Updating = 0,
    Login = 1,
    MapUpdating = 2,
    MainScene = 3,
    Gameing = 4,
};

/// The value's name as written in log lines ("None" for None); "Unknown" outside the enumeration.
const char* GameFsmStateName(GameFsmState state);
