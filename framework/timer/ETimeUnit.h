#pragma once

#include <cstdint>

/// Unit of a timer delay; each converts to milliseconds by its factor.
enum class ETimeUnit : int32_t {
    MILLISECOND = 0,
    SECOND = 1,
    MINUTE = 2,
    HOUR = 3,
    DAY = 4,
};
