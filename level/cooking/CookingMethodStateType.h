/*
 * Names the states of a cooking method with fixed numbers and declares their text form.
 */
#pragma once

#include <string>

enum class CookingMethodStateType : int {
    Invalid = 0,
    Lock = 1,
    Idle = 2,
    Prepare = 3,
    Cooking = 4,
    Done = 5,
    Burn = 6
};

/// The enumeration name ("Idle").
std::string CookingMethodStateTypeName(CookingMethodStateType type);
