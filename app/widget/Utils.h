#pragma once
// Helpers of the UI and the level: clock texts, text widths, the wall-clock in milliseconds.

#include <cstdint>
#include <string>

namespace engine {
class Text;
}

namespace Utils {

/// Width in pixels a customer takes at the screen's edge (the level keeps them inside by it).
inline constexpr int CUSTOMER_WIDTH = 90;

/// "mm:ss" of a number of seconds, minutes not capped (3600 gives "60:00"); "00:00" for 0 or less.
std::string GetTimeStr(int time);
/// Width in pixels of msg in the text's font, size and style: the sum of the characters' advances.
int GetTextLength(const std::string& msg, engine::Text* text);
/// Milliseconds from 1970-01-01 00:00 UTC to now.
int64_t GetCurrentTime_Milliseconds();

}  // namespace Utils
