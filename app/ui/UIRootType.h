#pragma once

#include <cstdint>

/// The seven UI layers, drawn in this order (the Window root on the sorting layer "UI", the six
/// others on "TopWindow" by their canvases' sorting orders).
enum class UIRootType : int32_t {
    Window = 0,
    TopWindow = 1,  // the popup windows
    Effect = 2,
    Guide = 3,
    Loading = 4,
    Tips = 5,
    Mask = 6,
};
