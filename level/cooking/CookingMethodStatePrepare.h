#pragma once

#include "level/cooking/CookingMethodStateBase.h"

/// Waiting for the rest of a cooker's ingredients; lasts one update once they are complete.
class CookingMethodStatePrepare : public CookingMethodStateBase {
public:
    explicit CookingMethodStatePrepare(CookingMethod* m) : CookingMethodStateBase(m, CookingMethodStateType::Prepare) {}
    void OnEnter() override;
};
