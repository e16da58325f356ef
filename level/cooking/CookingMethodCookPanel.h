#pragma once

#include "level/cooking/CookingMethodCook.h"

/// A cooker that needs more than one ingredient.
class CookingMethodCookPanel : public CookingMethodCook {
public:
    using CookingMethodCook::CookingMethodCook;
};
