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

class CookingMethodStateIdle : public CookingMethodStateBase {
public:
    explicit CookingMethodStateIdle(CookingMethod* m) : CookingMethodStateBase(m, CookingMethodStateType::Idle) {}
    void OnUpdate(float deltaTime) override;
};

class CookingMethodStatePrepare : public CookingMethodStateBase {
public:
    explicit CookingMethodStatePrepare(CookingMethod* m) : CookingMethodStateBase(m, CookingMethodStateType::Prepare) {}
    void OnEnter() override;
};

class CookingMethodStateCooking : public CookingMethodStateBase {
public:
    explicit CookingMethodStateCooking(CookingMethod* m) : CookingMethodStateBase(m, CookingMethodStateType::Cooking) {}
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    float mCookTime = 0;
    float mTimeCount = 0;
};

class CookingMethodStateDone : public CookingMethodStateBase {
public:
    explicit CookingMethodStateDone(CookingMethod* m) : CookingMethodStateBase(m, CookingMethodStateType::Done) {}
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;
    float mBurnTime = 0;
    float mTimeCount = 0;
};

class CookingMethodStateBurn : public CookingMethodStateBase {
public:
    explicit CookingMethodStateBurn(CookingMethod* m) : CookingMethodStateBase(m, CookingMethodStateType::Burn) {}
    void OnEnter() override;
};
