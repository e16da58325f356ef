#include "level/cooking/CookingMethodManu.h"

#include "level/station/Content.h"

void CookingMethodManu::Update(float deltaTime) {
    // Done with nothing left to give: back to idle rather than stall or burn food it no longer has.
    if (GetCurrentStateType() == CookingMethodStateType::Done && GetNextStateType() == CookingMethodStateType::Done &&
        !HaveOutput() && !mIsResetState)
        Reset();
    CookingMethod::Update(deltaTime);
}

bool CookingMethodManu::CanStartMethod() {
    if (GetCurrentStateType() == CookingMethodStateType::Cooking) return false;
    return CheckInputComplete();
}

bool CookingMethodManu::BeginCook() {
    if (HaveOutput()) {
        // A batch nobody took when it was done is offered to the next stations again.
        if (HasNextMethod()) return CheckAndStartNextMethod();
        TakeOutput(GetFood());
        return true;
    }
    if (CanStartMethod()) {
        ChangeToNextState();
        return true;
    }
    return false;
}

void CookingMethodManu::OnCookStart() {
    ShowCookFood();
    if (ContentAgent) ContentAgent->StartCooking();
}

void CookingMethodManu::OnCookingDone() {
    if (ContentAgent) ContentAgent->StartCookDone();
    AddOutput(mCanOutputCount);
    CheckAndStartNextMethod();
}

void CookingMethodManu::OnBurnDone() {
    if (ContentAgent) ContentAgent->StartCookBurn();
}

void CookingMethodManu::TakeOutput(const FoodPtr& food) {
    MinusOutput(mCanOutputCount);
    if (mNextMethodId <= 0) CookingMethod::TakeOutput(food);
    if (!HaveOutput()) ResetState(false);
}
