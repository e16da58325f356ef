/*
 * Turns asset paths into sprites and keeps them in one process-wide cache. A lookup goes through
 * FindSheet, which on first use has LoadSheet read the optional JSON sidecar, measure the picture
 * and build the sprites; later lookups share those same objects. No pixels are kept here, only
 * sizes, names and drawing data. When neither picture nor sidecar exists, a placeholder is made
 * and cached by its full reference. Atlases are a view of the same sheets, and at start-up both
 * kinds are registered with Resources.
 */
#include "engine/render/Sprite.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

namespace {

const std::vector<std::string>& PictureExtensions() {
    static const std::vector<std::string> ext{".png", ".svg", ".jpg"};
    return ext;
}

/// All sprites of one picture, as loaded once.
struct Sheet {
    std::vector<SpritePtr> sprites;
    // True only when the file was found and its size could be read.
    bool pictureExists = false;
    bool sidecarExists = false;
};

struct Cache {
    // Copied into sprites as they are made, so a later change does not reach cached ones.
    float defaultPpu = 100;
    std::filesystem::path root;  // the assets root the cached sheets came from
    std::unordered_map<std::string, Sheet> sheets;
    std::unordered_map<std::string, SpritePtr> placeholders;  // by reference
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::string BaseName(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Keeps the trailing slash, so a file name can be appended directly: "UI/Icons/coin" gives
// "UI/Icons/", and a path without a slash gives an empty string.
std::string Folder(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

/// A whole number of pixels, as "120" or "120px" (spaces around allowed); 0 for anything else.
int PlainPixels(std::string_view v) {
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front()))) v.remove_prefix(1);
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back()))) v.remove_suffix(1);
    // A bare "px" is left whole and then fails the digit check.
    if (v.size() > 2 && v.substr(v.size() - 2) == "px") v.remove_suffix(2);
    // At most six digits, so n cannot overflow. "12.5" and "100%" end as 0 in the loop, which
    // sends the caller to full decoding.
    if (v.empty() || v.size() > 6) return 0;
    int n = 0;
    for (char c : v) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

/// The value of attribute `name` in an element's start tag, when it is there.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // The name must follow white space, so looking for "width" passes over "stroke-width".
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        // An unquoted value is not read; the size then comes from decoding.
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
        const size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

/// The size of an SVG whose only <svg> element gives a whole pixel width and height: what decoding
/// it would give, without drawing it (the stage pictures are large). Anything else is decoded.
bool SvgSize(const std::string& file, Vector2& size) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t open = text.find("<svg");
    if (open == std::string::npos || open + 4 > 4095) return false;  // the decoder looks in the first 4 KB
    // A second "<svg", even inside a comment, ends the shortcut, as it is then unclear which
    // element sets the size.
    if (text.find("<svg", open + 4) != std::string::npos) return false;
    const size_t close = text.find('>', open);
    if (close == std::string::npos) return false;
    const std::string_view tag = std::string_view(text).substr(open, close - open);
    const auto w = Attribute(tag, "width");
    const auto h = Attribute(tag, "height");
    const int pw = w ? PlainPixels(*w) : 0, ph = h ? PlainPixels(*h) : 0;
    if (pw <= 0 || ph <= 0) return false;
    size = {float(pw), float(ph)};
    return true;
}

/// Pixel size of a picture: read from a PNG header or an SVG's root element, or by decoding.
bool PictureSize(const std::string& file, Vector2& size) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    // A PNG starts with an 8-byte signature, then a 4-byte length and "IHDR", so width is at byte
    // 16 and height at 20, both big-endian: 00 00 02 00 is 512. A file shorter than 24 bytes fails
    // the read and goes on to the other ways.
    if (in.read(reinterpret_cast<char*>(head), sizeof head) && head[0] == 0x89 && head[1] == 'P' && head[12] == 'I' &&
        head[13] == 'H' && head[14] == 'D' && head[15] == 'R') {
        size = {float(BigEndian32(head + 16)), float(BigEndian32(head + 20))};
        return size.x > 0 && size.y > 0;
    }
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0 && SvgSize(file, size)) return true;
    // The slow way: the whole picture is decoded just to learn its size.
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) return false;
    size = {float(surface->w), float(surface->h)};
    SDL_FreeSurface(surface);
    return true;
}

// Reads into a copy first, so if from_json throws, the field keeps its old value. An absent or
// null key also leaves it alone.
template <class T>
void ReadIf(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    T value = out;
    from_json(*it, value);
    out = value;
}

void ReadSpriteFields(const nlohmann::json& j, Sprite& s) {
    ReadIf(j, "rect", s.rect);
    ReadIf(j, "pivot", s.pivot);
    ReadIf(j, "border", s.border);
    if (auto it = j.find("pixelsPerUnit"); it != j.end() && it->is_number()) s.pixelsPerUnit = it->get<float>();
}

// Builds the sheet for one path. The sidecar is read first because it may name another picture,
// and the picture must be measured before sprites are made, since its size is their default rect.
// Failures are logged and never returned, so the result can be a sheet without sprites.
Sheet LoadSheet(const std::string& path) {
    Sheet sheet;
    std::string pictureName = path;
    nlohmann::json sidecar;
    if (auto file = Resources::FindFile(path, {".json"})) {
        auto text = Resources::ReadFile(*file);
        Json::ParseFailure failure;
        if (!text) {
            Log::Error("Sprite sheet " + path + ": the sidecar could not be read");
        } else if (!Json::ParseText(*text, sidecar, failure)) {
            Log::Error("Sprite sheet " + path + ": " + failure.message);
        } else {
            // Stays false for a sidecar that is unreadable, malformed or not an object; the
            // picture is then treated as if it had none.
            sheet.sidecarExists = sidecar.is_object();
            if (!sheet.sidecarExists) Log::Error("Sprite sheet " + path + ": the sidecar is not a JSON object");
        }
        if (sheet.sidecarExists) {
            if (auto it = sidecar.find("picture"); it != sidecar.end() && it->is_string())
                pictureName = Folder(path) + it->get<std::string>();
        }
    }
    const std::string pictureFile = Sprites::PictureFile(pictureName);
    // The size placeholders get when no picture file is found.
    Vector2 pictureSize{100, 100};
    sheet.pictureExists = !pictureFile.empty() && PictureSize(pictureFile, pictureSize);
    if (!pictureFile.empty() && !sheet.pictureExists) Log::Error("Sprite picture unreadable: " + pictureFile);

    // The density is settled in three steps, the later one winning: the process default, the
    // sidecar's top level, then the sprite's own entry in ReadSpriteFields.
    float ppu = TheCache().defaultPpu;
    if (sheet.sidecarExists)
        if (auto it = sidecar.find("pixelsPerUnit"); it != sidecar.end() && it->is_number()) ppu = it->get<float>();

    // Starts each sprite as the whole picture, so an entry without a rect covers all of it.
    auto make = [&](std::string name) {
        auto s = std::make_shared<Sprite>();
        s->name = std::move(name);
        s->textureName = pictureName;
        s->rect = Rect(0, 0, pictureSize.x, pictureSize.y);
        s->pixelsPerUnit = ppu;
        s->placeholder = !sheet.pictureExists;
        return s;
    };

    auto list = sheet.sidecarExists ? sidecar.find("sprites") : sidecar.end();
    if (sheet.sidecarExists && list != sidecar.end() && list->is_array()) {
        for (const auto& entry : *list) {
            if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
                Log::Error("Sprite sheet " + path + ": an entry without a name is skipped");
                continue;
            }
            auto s = make(entry["name"].get<std::string>());
            try {
                ReadSpriteFields(entry, *s);
            } catch (const std::exception& e) {
                Log::Error("Sprite sheet " + path + ", sprite " + s->name + ": " + e.what());
                // A field of the wrong type costs this one entry; the rest of the sheet still
                // loads.
                continue;
            }
            // The same string given to Sprites::Load finds this sprite again, which is what lets
            // templates save and reload it.
            s->reference = path + "#" + s->name;
            sheet.sprites.push_back(std::move(s));
        }
    } else if (sheet.pictureExists || sheet.sidecarExists) {
        // Without a list the path gives a single sprite named after its last part, and the
        // sidecar's top level supplies its fields. With a sidecar but no picture, that sprite is a
        // placeholder.
        auto s = make(BaseName(path));
        if (sheet.sidecarExists) {
            try {
                ReadSpriteFields(sidecar, *s);
            } catch (const std::exception& e) {
                // Unlike a list entry, the sprite is kept, with the fields read before the
                // failure.
                Log::Error("Sprite " + path + ": " + e.what());
            }
        }
        s->reference = path;
        sheet.sprites.push_back(std::move(s));
    }
    if (!sheet.pictureExists) Log::Info("Picture missing, drawn as a placeholder: " + path);
    return sheet;
}

// Null only when CheckPath refuses the path. The pointer leads into the map: adding sheets does
// not move it, but ClearCache or a changed root destroys what it points to, so use it at once.
// Sheets with nothing found are cached too, so a picture added later is not seen until the cache
// is cleared.
const Sheet* FindSheet(std::string_view path) {
    if (!Resources::CheckPath(path)) return nullptr;
    Cache& cache = TheCache();
    if (cache.root != Resources::Root()) {
        // Another assets folder: what was loaded from the old one no longer applies.
        cache.sheets.clear();
        cache.placeholders.clear();
        cache.root = Resources::Root();
    }
    const std::string key(path);
    auto it = cache.sheets.find(key);
    if (it == cache.sheets.end()) it = cache.sheets.emplace(key, LoadSheet(key)).first;
    return &it->second;
}

// Repeated requests for one reference share one sprite, made on the first request.
SpritePtr CachedPlaceholder(const std::string& reference, const std::string& name) {
    auto& slot = TheCache().placeholders[reference];
    if (!slot) {
        slot = Sprites::Placeholder(name);
        slot->reference = reference;
    }
    return slot;
}

}  // namespace

SpritePtr Sprites::Load(std::string_view reference) {
    const size_t hash = reference.find('#');
    // Without a '#', hash is npos and substr takes the whole reference. "Atlas/X#coin" splits into
    // "Atlas/X" and "coin".
    const std::string_view path = reference.substr(0, hash);
    const Sheet* sheet = FindSheet(path);
    if (!sheet) return nullptr;
    const std::string ref(reference);
    if (hash == std::string_view::npos) {
        if (!sheet->sprites.empty()) return sheet->sprites.front();
        // Reached when neither file exists, or when the sidecar's list gave no usable sprite.
        return CachedPlaceholder(ref, BaseName(path));
    }
    const std::string_view entry = reference.substr(hash + 1);
    for (const auto& s : sheet->sprites)
        if (s->name == entry) return s;
    // A placeholder stands in only when the whole sheet is absent. If either file exists, an
    // unknown name is an error and gives null.
    if (!sheet->pictureExists && !sheet->sidecarExists) return CachedPlaceholder(ref, std::string(entry));
    Log::Error("Sprite " + std::string(entry) + " not found in sheet " + std::string(path));
    return nullptr;
}

std::vector<SpritePtr> Sprites::LoadAll(std::string_view path) {
    const Sheet* sheet = FindSheet(path);
    // The explicit form of "nothing there": no placeholder is made here, unlike in Load.
    if (!sheet || (!sheet->pictureExists && !sheet->sidecarExists)) return {};
    return sheet->sprites;
}

SpritePtr Sprites::Placeholder(std::string name, Vector2 pixelSize) {
    auto s = std::make_shared<Sprite>();
    // Must come before the next line, which moves name away.
    s->textureName = name;
    s->name = std::move(name);
    s->rect = Rect(0, 0, pixelSize.x, pixelSize.y);
    s->pixelsPerUnit = TheCache().defaultPpu;
    s->placeholder = true;
    return s;
}

void Sprites::SetDefaultPixelsPerUnit(float ppu) {
    // Zero, negative and NaN values are ignored, so the default stays usable as a divisor.
    if (ppu > 0) TheCache().defaultPpu = ppu;
}

float Sprites::DefaultPixelsPerUnit() { return TheCache().defaultPpu; }

std::string Sprites::PictureFile(std::string_view textureName) {
    if (textureName.empty()) return {};
    auto file = Resources::FindFile(textureName, PictureExtensions());
    return file ? file->string() : std::string();
}

void Sprites::ClearCache() {
    TheCache().sheets.clear();
    TheCache().placeholders.clear();
}

Color PlaceholderColor(std::string_view name) {
    // FNV-1a, so the colour is the same on every run and machine.
    uint32_t h = 2166136261u;
    // Unsigned arithmetic wraps at 32 bits, which the hash relies on.
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // Different bits of the hash pick hue (0 to 359), saturation (0.45 to 0.64) and value (0.70 to
    // 0.85), so names differ mostly in hue and none comes out very dark or grey.
    const float hue = float(h % 360u);
    const float s = 0.45f + float((h >> 9) % 20u) / 100.0f;
    const float v = 0.70f + float((h >> 17) % 16u) / 100.0f;
    // HSV to RGB
    const float c = v * s;
    const float hp = hue / 60.0f;
    const float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    switch (int(hp)) {
        case 0:
            r = c;
            g = x;
            break;
        case 1:
            r = x;
            g = c;
            break;
        case 2:
            g = c;
            b = x;
            break;
        case 3:
            g = x;
            b = c;
            break;
        case 4:
            r = x;
            b = c;
            break;
        // hue is below 360, so this is sector 5.
        default:
            r = c;
            b = x;
            break;
    }
    const float m = v - c;
    return Color(r + m, g + m, b + m, 1.0f);
}

// ---------------------------------------------------------------- atlases

SpriteAtlas::SpriteAtlas(std::string path, std::vector<SpritePtr> sprites, bool missing)
    : path_(std::move(path)), name_(BaseName(path_)), sprites_(std::move(sprites)), missing_(missing) {}

// Each call makes a new atlas object with its own list, but the sprites in it are the cached ones;
// they live on in the atlas after ClearCache.
std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(std::string_view path) {
    const Sheet* sheet = FindSheet(path);
    if (!sheet) return nullptr;
    return std::make_shared<SpriteAtlas>(std::string(path), sheet->sprites,
                                         !sheet->pictureExists && !sheet->sidecarExists);
}

SpritePtr SpriteAtlas::GetSprite(std::string_view spriteName) const {
    for (const auto& s : sprites_)
        if (s->name == spriteName) return s;
    // Uses the same key as Sprites::Load would for "path#name", so both return the same
    // placeholder.
    if (missing_) return CachedPlaceholder(path_ + "#" + std::string(spriteName), std::string(spriteName));
    Log::Warning("Sprite " + std::string(spriteName) + " not found in atlas " + name_);
    return nullptr;
}

// Resources::Load<Sprite>/<SpriteAtlas> find the file first, so through them a missing picture is null;
// Sprites::Load and SpriteAtlas::Load are the calls that give placeholders.
namespace {
// The constant exists for its initialiser, which registers the loaders during static
// initialisation, before main uses them.
const bool kRegistered = [] {
    Resources::RegisterLoader<Sprite>(
        PictureExtensions(), [](const std::filesystem::path&, const std::string& path) { return Sprites::Load(path); });
    Resources::RegisterLoader<SpriteAtlas>(
        {".json", ".png", ".svg", ".jpg"},
        [](const std::filesystem::path&, const std::string& path) { return SpriteAtlas::Load(path); });
    return true;
}();
}  // namespace

}  // namespace engine
