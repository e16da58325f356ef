#pragma once

#include <string>

#include "engine/render/Sprite.h"

/// One row of the picture asset: a key and its picture for each locale.
class LocalizationAssetData {
public:
    int Id = 0;
    std::string Key;
    /// Null when the row names no picture for the locale.
    engine::SpritePtr EN;
    engine::SpritePtr RU;
};
