#pragma once
// Sprites: a named rectangle of a picture under assets/, with a pivot, a pixel density and 9-slice borders.
//
// Loading (all through Sprites, cached by path):
//   "UI/Icons/coin"            the picture assets/UI/Icons/coin.png (or .svg, .jpg); one sprite.
//   "Atlas/WorldMapAtlas#coin" the entry "coin" of the sheet assets/Atlas/WorldMapAtlas.(png|svg) described
//                              by its sidecar assets/Atlas/WorldMapAtlas.json (see SpriteSheet below).
// A picture that does not exist still yields a sprite: `placeholder` is set and the renderer draws a
// rounded rectangle in a colour derived from the name, with the name written on it. So Load never
// returns null for a well-formed path; the game stays readable before it has art.
//
// Picture rects are in pixels with the origin at the picture's top-left corner (as image files are stored).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/TypeRegistry.h"

namespace engine {

/// A picture, or a part of one, that renderers and images draw.
struct Sprite {
    std::string name;
    /// Asset path of the picture without extension ("Atlas/WorldMapAtlas").
    std::string textureName;
    /// Pixels of the picture this sprite covers (origin top-left).
    Rect rect{0, 0, 100, 100};
    /// Normalised pivot inside the rect (0,0 bottom-left, 1,1 top-right).
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    /// 9-slice borders in pixels: left (x), bottom (y), right (z), top (w).
    Vector4 border;
    /// True when the picture file does not exist: drawn as a labelled placeholder.
    bool placeholder = false;
    /// How templates name this sprite: "UI/Icons/coin" or "Atlas/X#coin".
    std::string reference;

    /// Native size in pixels.
    Vector2 size() const { return rect.size(); }
    /// Size in world units (pixels / pixelsPerUnit).
    Vector2 worldSize() const {
        const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
        return rect.size() / ppu;
    }
    bool hasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

using SpritePtr = std::shared_ptr<Sprite>;

/// The sprite loader and its cache (process-wide).
class Sprites {
public:
    /// "path" → the picture's sprite (the first sprite of a sheet); "path#name" → that entry of the sheet.
    /// Missing picture → a placeholder sprite. Empty path, a path leaving the assets root, or a sheet
    /// without the named entry → null and an error line.
    static SpritePtr Load(std::string_view reference);
    /// Every sprite of one picture, in the sidecar's order (just the one when there is no sidecar).
    /// A missing picture gives an empty list.
    static std::vector<SpritePtr> LoadAll(std::string_view path);
    /// A sprite without a picture, drawn as a placeholder labelled with `name`.
    static SpritePtr Placeholder(std::string name, Vector2 pixelSize = {100, 100});
    /// Absolute file of a picture by its asset path (".png", ".svg", ".jpg" tried in turn); empty when none.
    static std::string PictureFile(std::string_view textureName);
    /// Forgets every cached sprite (tests, or after the assets changed).
    static void ClearCache();
    /// Pixels per world unit of pictures whose sidecar does not say, and of placeholders (100 unless set;
    /// set it before loading, cached sprites keep theirs).
    static void SetDefaultPixelsPerUnit(float ppu);
    static float DefaultPixelsPerUnit();
};

/// Deterministic colour of a placeholder, from its name (opaque, mid-bright).
Color PlaceholderColor(std::string_view name);

/// In templates a sprite is its reference string ("UI/Icons/coin", "Atlas/X#coin") or null.
template <>
struct FieldTraits<std::shared_ptr<Sprite>> {
    static bool Read(const nlohmann::json& j, std::shared_ptr<Sprite>& value, FieldLoadContext&, std::string& error) {
        if (j.is_null()) {
            value.reset();
            return true;
        }
        if (!j.is_string()) {
            error = "expected a sprite path (string) or null";
            return false;
        }
        const std::string ref = j.get<std::string>();
        value = ref.empty() ? nullptr : Sprites::Load(ref);
        return true;
    }
    static nlohmann::json Write(const std::shared_ptr<Sprite>& value, const FieldSaveContext&) {
        if (!value) return nullptr;
        return value->reference.empty() ? nlohmann::json(value->name) : nlohmann::json(value->reference);
    }
    static void Copy(std::shared_ptr<Sprite>& dst, const std::shared_ptr<Sprite>& src, const ObjectRemap&) {
        dst = src;
    }
};

}  // namespace engine
