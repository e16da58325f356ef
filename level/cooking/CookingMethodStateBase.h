/*
 * Gives every cooking state the same shape: a tag for its kind, a non-owning pointer to the
 * method, and hooks that do nothing unless a state overrides them.
 */
#pragma once

#include "level/cooking/CookingMethodStateType.h"

class CookingMethod;

/// One state of a cooking method's machine.
class CookingMethodStateBase {
public:
    CookingMethodStateBase(CookingMethod* method, CookingMethodStateType type) : mState(type), mMethod(method) {}
    virtual ~CookingMethodStateBase() = default;
    virtual void OnEnter() {}
    virtual void OnUpdate(float) {}
    virtual void OnExit() {}
    CookingMethodStateType GetCurrentState() const { return mState; }

protected:
    CookingMethodStateType mState;
    CookingMethod* mMethod;
};
