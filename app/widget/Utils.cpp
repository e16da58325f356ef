/*
 * Formats clock text, measures text and reads the wall clock, keeping no state between calls.
 */
#include "app/widget/Utils.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/Time.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace Utils {

std::string GetTimeStr(int time) {
    if (time <= 0) return "00:00";
    char buffer[32];
    // 125 seconds splits into 125 / 60 = 2 and 125 % 60 = 5, giving "02:05".
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", time / 60, time % 60);
    return buffer;
}

int GetTextLength(const std::string& msg, engine::Text* text) {
    if (!text) return 0;
    std::shared_ptr<engine::Font> font = text->font() ? text->font() : engine::Font::Default();
    const int size = text->fontSize();
    const engine::FontStyle style = text->fontStyle();
    // Requested ahead of the loop so that its lookups find the characters at this size and style.
    font->RequestCharactersInTexture(msg, size, style);
    int width = 0;
    // No increment here: NextCodePoint moves i past the whole character, so a multi-byte character
    // is counted once.
    for (size_t i = 0; i < msg.size();) {
        engine::CharacterInfo info;
        font->GetCharacterInfo(engine::NextCodePoint(msg, i), info, size, style);
        width += info.advance;
    }
    return width;
}

int64_t GetCurrentTime_Milliseconds() {
    const auto sinceEpoch = engine::Clock::UtcNow().time_since_epoch();
    return std::llround(std::chrono::duration<double, std::milli>(sinceEpoch).count());
}

}  // namespace Utils
