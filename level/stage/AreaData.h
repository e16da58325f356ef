#pragma once

#include "engine/Json.h"
#include "level/stage/Tile2.h"

/// One station placement of the layout.
class AreaData {
public:
    int Id = 0;
    Tile2 TilePos;
    float OffsetX = 0;
    float OffsetY = 0;
    /// Station row id; negative: an area without a station.
    int ContentId = -1;
};
KM_JSON(AreaData, Id, TilePos, OffsetX, OffsetY, ContentId)
