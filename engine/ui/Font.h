#pragma once
// Fonts with real glyph metrics, read from a TrueType file through SDL2_ttf (no video device needed).
//
// Names resolve in this order: "" or a built-in name ("DejaVuSans", "Arial", "LiberationSans") → the
// system's DejaVu Sans; a game path "Fonts/Title" → assets/Fonts/Title.ttf (or .otf); an absolute
// path to a font file. A font that cannot be opened logs an error once and measures with
// approximate metrics (advance 0.55 × size, line height 1.17 × size), so layout still works.
// Metrics are in pixels at a pixel size and are cached per (size, style).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/TypeRegistry.h"
#include "engine/ui/EnumJson.h"

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
KM_ENUM_JSON(FontStyle, {FontStyle::Normal, "Normal"}, {FontStyle::Bold, "Bold"}, {FontStyle::Italic, "Italic"},
             {FontStyle::BoldAndItalic, "BoldAndItalic"})

/// Metrics of one character at one size and style (pixels; y up from the baseline).
struct CharacterInfo {
    char32_t index = 0;
    int size = 0;
    FontStyle style = FontStyle::Normal;
    int advance = 0;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    int glyphWidth() const { return maxX - minX; }
    int glyphHeight() const { return maxY - minY; }
};

class Font {
public:
    /// DejaVu Sans.
    static std::shared_ptr<Font> Default();
    /// By name or path (see the top of this file); cached, never null.
    static std::shared_ptr<Font> Load(std::string_view nameOrPath);
    /// Font files resolved so far stay open; this closes them (tests).
    static void ClearCache();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// The name it was loaded by ("" for the default).
    const std::string& name() const { return name_; }
    /// The font file (what a renderer opens); empty when it could not be found.
    const std::string& path() const { return path_; }
    /// False when the file could not be opened and metrics are approximate.
    bool isReal() const;

    /// Prepares the metrics of these characters (UTF-8) at a size and style.
    void RequestCharactersInTexture(std::string_view characters, int size, FontStyle style = FontStyle::Normal);
    /// Metrics of one character; false (and a zero advance) for a character the font lacks.
    bool GetCharacterInfo(char32_t ch, CharacterInfo& info, int size, FontStyle style = FontStyle::Normal);
    /// Advance width of one character (a missing one counts as `size` wide).
    int GetAdvance(char32_t ch, int size, FontStyle style = FontStyle::Normal);
    /// Sum of the advances of a UTF-8 text.
    float MeasureWidth(std::string_view utf8, int size, FontStyle style = FontStyle::Normal);
    /// Distance between two baselines.
    int LineHeight(int size, FontStyle style = FontStyle::Normal);
    /// Height of the tallest glyph above the baseline.
    int Ascent(int size, FontStyle style = FontStyle::Normal);

private:
    struct Face;
    explicit Font(std::string name, std::string path);
    Face& FaceFor(int size, FontStyle style);

    std::string name_;
    std::string path_;
    std::unordered_map<uint32_t, std::unique_ptr<Face>> faces_;
};

/// Next code point of a UTF-8 text from byte `i` (advanced past it); malformed bytes read as U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& i);

/// In templates a font is its name or path; null or "" is the default font.
template <>
struct FieldTraits<std::shared_ptr<Font>> {
    static bool Read(const nlohmann::json& j, std::shared_ptr<Font>& value, FieldLoadContext&, std::string& error) {
        if (j.is_null()) {
            value = Font::Default();
            return true;
        }
        if (!j.is_string()) {
            error = "expected a font name (string) or null";
            return false;
        }
        value = Font::Load(j.get<std::string>());
        return true;
    }
    static nlohmann::json Write(const std::shared_ptr<Font>& value, const FieldSaveContext&) {
        return value ? nlohmann::json(value->name()) : nlohmann::json(nullptr);
    }
    static void Copy(std::shared_ptr<Font>& dst, const std::shared_ptr<Font>& src, const ObjectRemap&) { dst = src; }
};

}  // namespace engine
