#pragma once

#include <cstdint>

/// The kind of message a window can be sent (nothing in the game sends one).
enum class UIEvent : int32_t {
    None = 0,
};
