#include "level/cooking/CookingMethodAuto.h"

#include "level/station/Content.h"

void CookingMethodAuto::Update(float deltaTime) {
    // Done with nothing left to give (handed on, or served): start again rather than stall.
    if (GetCurrentStateType() == CookingMethodStateType::Done && GetNextStateType() == CookingMethodStateType::Done &&
        !HaveOutput() && !mIsResetState)
        Reset();
    CookingMethod::Update(deltaTime);
}

void CookingMethodAuto::OnCookStart() {
    ShowAutoCookFood();
    if (ContentAgent) ContentAgent->StartCooking();
}

void CookingMethodAuto::OnCookingDone() {
    if (HaveOutput()) return;
    if (ContentAgent) ContentAgent->StartCookDone();
    AddOutput(mCanOutputCount);
    CheckAndStartNextMethod();
}

bool CookingMethodAuto::BeginCook() {
    if (!HaveOutput()) return false;
    // A batch nobody took when it was done is offered again.
    if (HasNextMethod()) return CheckAndStartNextMethod();
    return ServeOutputToCustomer();
}

void CookingMethodAuto::TakeOutput(const FoodPtr& food) { TakeServedOutput(food); }
