#pragma once
// Turns a Zov payload object into its wire text: compact, keys in insertion order, every text
// escaped by the JSON library so a quote or backslash in a note cannot break the payload.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

class ZovPayload {
public:
    /// One line, no whitespace. Besides JSON's own escapes, U+0085, U+2028 and U+2029 are written as
    /// \u sequences (hosts that read the payload as script text would take them for line breaks).
    /// Bytes that are not UTF-8 become U+FFFD. Empty only if the library fails, with an error line.
    static std::string Text(const nlohmann::ordered_json& payload);
    /// A text value, or null when absent.
    static nlohmann::ordered_json Value(const std::optional<std::string>& text);
};
