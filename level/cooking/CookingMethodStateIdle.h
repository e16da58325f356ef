#pragma once

#include "level/cooking/CookingMethodStateBase.h"

/// Waiting: an automatic machine moves on by itself at once.
class CookingMethodStateIdle : public CookingMethodStateBase {
public:
    explicit CookingMethodStateIdle(CookingMethod* m) : CookingMethodStateBase(m, CookingMethodStateType::Idle) {}
    void OnUpdate(float deltaTime) override;
};
