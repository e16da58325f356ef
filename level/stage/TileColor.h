#pragma once

#include "engine/Math.h"
#include "level/stage/TileState.h"

/// Editor tint of a tile by its state.
class TileColor {
public:
    static constexpr int ALPHA = 77;
    static engine::Color GetColor(TileState state);
};
