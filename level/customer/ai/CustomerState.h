#pragma once

#include <cstdint>

/// A customer's life, the key of its behaviour tree's root.
enum class CustomerState : int32_t {
    None = 0,
    EnterRoom = 1,
    AtBar = 2,
    Leave = 3,
    OutRoom = 4,
};
