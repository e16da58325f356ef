#pragma once

#include <optional>
#include <string>

#include "engine/Json.h"

/// One localised text with its font size per locale.
class LanguageData {
public:
    int Id = 0;
    std::string Note;
    std::string Key;
    /// Absent when the row gives no text for the locale.
    std::optional<std::string> EN;
    int EN_FontSize = 0;
    std::optional<std::string> RU;
    int RU_FontSize = 0;
};
KM_JSON(LanguageData, Id, Note, Key, EN, EN_FontSize, RU, RU_FontSize)
