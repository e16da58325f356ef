#pragma once

#include <cstdint>

/// Where a seat stands between a customer's arrival and its leaving.
enum class DineAreaState : int32_t {
    Empty = 0,
    Reserve = 1,
    Ordered = 2,
    HasSomeone = 3,
};
