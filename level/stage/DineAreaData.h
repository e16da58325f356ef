#pragma once

#include "engine/Json.h"
#include "level/stage/Tile2.h"

/// One seat at the bar.
class DineAreaData {
public:
    Tile2 TilePos;
    float OffsetX = 0;
};
KM_JSON(DineAreaData, TilePos, OffsetX)
