#pragma once
// A run-long cache of the pictures cut from packaged picture sheets, by sheet path and picture name.
// A sheet is loaded once: loading it again adds only names it did not have (the first picture of a
// name stays).

#include <map>
#include <string>

#include "engine/render/Sprite.h"

class SpriteSheetManager {
public:
    SpriteSheetManager() = default;

    /// Adds every picture of the sheet at `path` under its own name (an empty map when it has none).
    static void Load(const std::string& path);
    /// The picture, or null when the sheet was never loaded or has no picture of that name.
    static engine::SpritePtr GetSpriteByName(const std::string& path, const std::string& name);

private:
    static std::map<std::string, std::map<std::string, engine::SpritePtr>>& spriteSheets();
};
