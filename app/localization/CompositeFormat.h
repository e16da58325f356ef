#pragma once
// Numbered placeholders in localised texts: "Unlocks at level {0}".
//
//   {0} {1} {2}     the parameter of that index, as text
//   {0,5} {0,-5}    padded with spaces to a width (right- or left-aligned)
//   {0:00}          a format part is accepted and ignored (the parameters are already texts)
//   {{ and }}       one brace
// Anything else - an index beyond the parameters, "{name}", a lone brace - is copied as it stands and
// reported in the result, so a broken table text shows on screen instead of stopping the game.

#include <string>
#include <string_view>
#include <vector>

/// Result of one formatting pass.
struct CompositeFormatResult {
    std::string text;
    /// The placeholders (or lone braces) left as they stood, in order of appearance.
    std::vector<std::string> unresolved;
};

class CompositeFormat {
public:
    /// Never throws; see the top of this file.
    static CompositeFormatResult Format(std::string_view pattern, const std::vector<std::string>& args);
};
