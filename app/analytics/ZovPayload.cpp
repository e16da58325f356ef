/*
 * Writes a payload as compact JSON, then walks the bytes once to replace three line-break
 * characters with escapes.
 */
#include "app/analytics/ZovPayload.h"

#include <exception>

#include "engine/Log.h"

std::string ZovPayload::Text(const nlohmann::ordered_json& payload) {
    std::string dumped;
    try {
        // An indent of -1 gives a single line. With ASCII-only output off, other characters stay
        // as raw UTF-8, which is the form the loop below looks for.
        dumped = payload.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Analytics payload could not be written: ") + e.what());
        return {};
    }
    // The three characters can only stand inside strings (the keys are ours and plain ASCII).
    std::string out;
    out.reserve(dumped.size());
    for (size_t i = 0; i < dumped.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(dumped[i]);
        // In UTF-8, U+0085 is C2 85, U+2028 is E2 80 A8 and U+2029 is E2 80 A9. The length tests
        // keep the look-ahead inside the text, and the extra step of i skips the bytes already
        // replaced.
        if (c == 0xC2 && i + 1 < dumped.size() && static_cast<unsigned char>(dumped[i + 1]) == 0x85) {
            out += "\\u0085";
            i += 1;
        } else if (c == 0xE2 && i + 2 < dumped.size() && static_cast<unsigned char>(dumped[i + 1]) == 0x80 &&
                   (static_cast<unsigned char>(dumped[i + 2]) == 0xA8 ||
                    static_cast<unsigned char>(dumped[i + 2]) == 0xA9)) {
            out += static_cast<unsigned char>(dumped[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
            i += 2;
        } else {
            out += dumped[i];
        }
    }
    return out;
}

// Keeps an absent text (null) distinct from an empty one ("").
nlohmann::ordered_json ZovPayload::Value(const std::optional<std::string>& text) {
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}
