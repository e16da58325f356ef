/*
 * Finds font files by name, keeps one shared Font per requested name and answers metric questions
 * about text. Load only resolves and caches; the file is opened by FaceFor when metrics at a given
 * size and style are first needed. Width and advance calls go through GetCharacterInfo, which
 * fills a glyph cache per face, and UTF-8 text is split by NextCodePoint. Nothing here locks, so
 * calls must come from one thread at a time.
 */
#include "engine/ui/Font.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

bool IsBuiltInName(std::string_view name) {
    return name.empty() || name == "DejaVuSans" || name == "Arial" || name == "LiberationSans" || name == "Default";
}

std::string ResolveFile(std::string_view name) {
    namespace fs = std::filesystem;
    if (IsBuiltInName(name)) return kDefaultFontFile;
    std::error_code ec;
    const fs::path direct(name);
    if (direct.is_absolute() && fs::exists(direct, ec)) return direct.string();
    const fs::path assets = fs::path(KETTLEMOOR_ASSETS_DIR) / std::string(name);
    // The empty extension comes first so that a name already ending in .ttf matches as it stands.
    // Only regular files count, so a directory called Fonts/Title does not hide Fonts/Title.ttf.
    for (const char* ext : {"", ".ttf", ".otf"}) {
        fs::path p = assets;
        p += ext;
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    // An empty result tells Load that nothing matched.
    return {};
}

/// TTF_Init once for the process; fonts are opened lazily.
bool EnsureTtf() {
    // The static keeps a failure too: start-up is tried once and its error is logged once.
    static const bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::Error(std::string("Font: SDL_ttf could not start: ") + TTF_GetError());
        return false;
    }();
    return ok;
}

// std::less<> lets find() take a string_view without building a std::string for each lookup.
std::map<std::string, std::shared_ptr<Font>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> cache;
    return cache;
}

}  // namespace

// One opened size and style of a font. It owns the TTF_Font; a null one means the metrics are
// estimates. The glyph map also holds characters the font lacks, with a zero advance.
struct Font::Face {
    TTF_Font* font = nullptr;
    int size = 0;
    FontStyle style = FontStyle::Normal;
    int lineSkip = 0;
    int ascent = 0;
    std::unordered_map<char32_t, CharacterInfo> glyphs;
    ~Face() {
        if (font) TTF_CloseFont(font);
    }
};

// Needs i < s.size(). The lead byte gives the number of continuation bytes, and each adds six
// bits: C3 A9 starts with cp = 3 and ends as (3 << 6) | 0x29 = 0xE9.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
        ++i;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // A sequence cut off by the end of the text consumes just its lead byte, as does a bad
    // continuation byte below, so a loop over the text always advances and resumes at the next
    // byte.
    if (i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (size_t k = 1; k <= extra; ++k) {
        const auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += extra + 1;
    return cp;
}

std::shared_ptr<Font> Font::Default() { return Load(""); }

std::shared_ptr<Font> Font::Load(std::string_view nameOrPath) {
    auto& cache = Cache();
    if (auto it = cache.find(nameOrPath); it != cache.end()) return it->second;
    std::string file = ResolveFile(nameOrPath);
    if (file.empty()) {
        Log::Error("Font \"" + std::string(nameOrPath) + "\" not found; using the default font");
        file = kDefaultFontFile;
    }
    std::shared_ptr<Font> font(new Font(std::string(nameOrPath), file));
    // The key is the requested name, not the file, so "" and "Arial" give two Font objects over
    // the same file. A name that fell back is cached as well, so its error is not logged on every
    // Load.
    cache.emplace(std::string(nameOrPath), font);
    return font;
}

// Drops the cache's references only: a Font held elsewhere keeps its faces open, and loading its
// name again makes a second object.
void Font::ClearCache() { Cache().clear(); }

Font::Font(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}

// Defined here because destroying the unique_ptr<Face> entries needs the complete Face type.
Font::~Font() = default;

Font::Face& Font::FaceFor(int size, FontStyle style) {
    size = size < 1 ? 1 : size;
    // The style (0 to 3) fits in the low two bits, so keys cannot collide: size 16 Bold gives 16 *
    // 4 + 1 = 65.
    const uint32_t key = static_cast<uint32_t>(size) << 2 | static_cast<uint32_t>(style);
    auto it = faces_.find(key);
    if (it != faces_.end()) return *it->second;
    auto face = std::make_unique<Face>();
    face->size = size;
    face->style = style;
    if (!path_.empty() && EnsureTtf()) face->font = TTF_OpenFont(path_.c_str(), size);
    if (face->font) {
        int ttfStyle = TTF_STYLE_NORMAL;
        if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) ttfStyle |= TTF_STYLE_BOLD;
        if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) ttfStyle |= TTF_STYLE_ITALIC;
        TTF_SetFontStyle(face->font, ttfStyle);
        face->lineSkip = TTF_FontLineSkip(face->font);
        face->ascent = TTF_FontAscent(face->font);
    } else {
        // Checked before this face is stored, so only the font's first face logs the failure.
        if (faces_.empty())
            Log::Error("Font \"" + path_ + "\" could not be opened" +
                       (path_.empty() ? "" : std::string(": ") + TTF_GetError()) + "; text is measured approximately");
        // Adding 0.5 rounds to the nearest pixel: size 20 gives a line height of 23 and an ascent
        // of 19.
        face->lineSkip = static_cast<int>(size * 1.17f + 0.5f);
        face->ascent = static_cast<int>(size * 0.93f + 0.5f);
    }
    // The reference stays valid when the map grows, since the map holds pointers to the faces.
    Face& ref = *face;
    faces_.emplace(key, std::move(face));
    return ref;
}

bool Font::isReal() const { return !path_.empty() && std::filesystem::exists(path_) && EnsureTtf(); }

bool Font::GetCharacterInfo(char32_t ch, CharacterInfo& info, int size, FontStyle style) {
    Face& face = FaceFor(size, style);
    if (auto it = face.glyphs.find(ch); it != face.glyphs.end()) {
        info = it->second;
        return info.advance > 0 || ch == U'\n';
    }
    CharacterInfo ci;
    ci.index = ch;
    ci.size = face.size;
    ci.style = style;
    if (face.font) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
        if (TTF_GlyphIsProvided32(face.font, static_cast<Uint32>(ch)) &&
            TTF_GlyphMetrics32(face.font, static_cast<Uint32>(ch), &minx, &maxx, &miny, &maxy, &adv) == 0) {
            ci.advance = adv;
            ci.minX = minx;
            ci.maxX = maxx;
            ci.minY = miny;
            ci.maxY = maxy;
        }
    } else if (ch != U'\n') {
        ci.advance = static_cast<int>(face.size * 0.55f + 0.5f);
        ci.maxX = ci.advance;
        ci.maxY = face.ascent;
    }
    // Misses are stored too, so a character the font lacks is looked up once per face.
    face.glyphs.emplace(ch, ci);
    info = ci;
    return ci.advance > 0 || ch == U'\n';
}

void Font::RequestCharactersInTexture(std::string_view characters, int size, FontStyle style) {
    CharacterInfo info;
    for (size_t i = 0; i < characters.size();) GetCharacterInfo(NextCodePoint(characters, i), info, size, style);
}

int Font::GetAdvance(char32_t ch, int size, FontStyle style) {
    CharacterInfo info;
    if (GetCharacterInfo(ch, info, size, style)) return info.advance;
    // Uses the same lower limit of 1 as FaceFor, so a missing character has width even at size 0.
    return ch == U'\n' ? 0 : (size < 1 ? 1 : size);
}

float Font::MeasureWidth(std::string_view utf8, int size, FontStyle style) {
    float w = 0;
    for (size_t i = 0; i < utf8.size();) w += static_cast<float>(GetAdvance(NextCodePoint(utf8, i), size, style));
    return w;
}

int Font::LineHeight(int size, FontStyle style) { return FaceFor(size, style).lineSkip; }

int Font::Ascent(int size, FontStyle style) { return FaceFor(size, style).ascent; }

}  // namespace engine
