/*
 * Stores one cell's coordinate, size and state; a default-constructed cell is blocked until it is
 * given another state.
 */
#pragma once

#include "level/stage/Tile2.h"
#include "level/stage/TileState.h"

/// One cell of the tile grid.
class TileInfo {
public:
    TileInfo() = default;
    TileInfo(Tile2 tile, int width, int height, TileState state)
        : Tile(tile), Width(width), Height(height), State(state) {}
    Tile2 Tile;
    int Width = 0;
    int Height = 0;
    TileState State = TileState::Blocked;
};
