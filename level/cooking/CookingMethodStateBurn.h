#pragma once

#include "level/cooking/CookingMethodStateBase.h"

/// Burnt: stays until the method is reset.
class CookingMethodStateBurn : public CookingMethodStateBase {
public:
    explicit CookingMethodStateBurn(CookingMethod* m) : CookingMethodStateBase(m, CookingMethodStateType::Burn) {}
    void OnEnter() override;
};
