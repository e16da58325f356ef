#pragma once

#include "level/cooking/CookingMethod.h"

/// A garbage bin: refuses taps.
class CookingMethodGarbage : public CookingMethod {
public:
    using CookingMethod::CookingMethod;
    bool BeginCook() override;
    bool HaveOutput() const override { return false; }
};
