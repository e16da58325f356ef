#pragma once

#include "engine/Json.h"
#include "level/stage/Tile2.h"

/// Where a customer comes in and where it leaves.
class InOutData {
public:
    Tile2 InPos;
    Tile2 OutPos;
};
KM_JSON(InOutData, InPos, OutPos)
