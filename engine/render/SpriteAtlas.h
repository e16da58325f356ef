#pragma once
// Sprite sheets and atlases: many sprites cut from one picture, listed in a JSON sidecar.
//
// assets/Atlas/ShopItemAtlas.json (the sidecar; every member optional except the names and rects):
//   { "picture": "ShopItemAtlas",            picture file next to the sidecar, default: the same base name
//     "pixelsPerUnit": 100,                  default for every entry
//     "sprites": [ { "name": "coin", "rect": {"x":0,"y":0,"width":64,"height":64},
//                    "pivot": {"x":0.5,"y":0.5}, "border": {"x":0,"y":0,"z":0,"w":0}, "pixelsPerUnit": 100 } ] }
// A sidecar without "sprites" describes the one sprite of a plain picture (pivot, border, pixelsPerUnit).
// A picture without a sidecar is one sprite named after the file.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

/// Sprites by name from one sheet.
class SpriteAtlas {
public:
    SpriteAtlas(std::string path, std::vector<SpritePtr> sprites, bool missing);

    /// Loads the atlas at an asset path ("Atlas/WorldMapAtlas"). Never null for an acceptable path:
    /// an atlas whose files do not exist hands out placeholders for every name asked for.
    static std::shared_ptr<SpriteAtlas> Load(std::string_view path);

    /// File name without folder ("WorldMapAtlas").
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    /// The sprite of that name; null (and a warning) when the atlas exists but has no such entry.
    SpritePtr GetSprite(std::string_view spriteName) const;
    const std::vector<SpritePtr>& GetSprites() const { return sprites_; }
    /// True when neither the sidecar nor the picture exists.
    bool missing() const { return missing_; }

private:
    std::string path_;
    std::string name_;
    std::vector<SpritePtr> sprites_;
    bool missing_ = false;
};

}  // namespace engine
