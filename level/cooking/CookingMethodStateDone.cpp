/*
 * Holds finished food and times its burning. Entering announces the dish and shows the red bar if
 * it can burn, updates fill the bar until the method moves on, and leaving clears the station's
 * guide marks.
 */
#include "level/cooking/CookingMethodStateDone.h"

#include "level/cooking/CookingMethod.h"
#include "level/station/Content.h"

void CookingMethodStateDone::OnEnter() {
    Content* station = mMethod->ContentAgent;
    mTimeCount = 0;
    mBurnTime = static_cast<float>(mMethod->BurnTime);
    mMethod->OnCookingDone();
    if (!station || mMethod->GetCurrentStateType() != CookingMethodStateType::Done) return;  // reset meanwhile
    if (!station->IsSuperState() && !station->IsGuide && mMethod->BurnTime >= 1) {
        station->SetProgressActive(true);
        station->SetIsProgressRed(true);
        station->SetProgressValue(0);
    } else {
        station->SetProgressActive(false);
    }
}

void CookingMethodStateDone::OnUpdate(float deltaTime) {
    Content* station = mMethod->ContentAgent;
    // The clock stands still during the super state or a guide and goes on from the same count
    // afterwards; a BurnTime of 0 never burns.
    if (!station || station->IsSuperState() || station->IsGuide || mMethod->BurnTime <= 0) return;
    mTimeCount += deltaTime;
    if (mTimeCount < mBurnTime) {
        mMethod->OnBurning(deltaTime);
        station->SetProgressValue(mTimeCount / mBurnTime);
    } else {
        station->SetProgressValue(1);
        mMethod->ChangeToNextState();
    }
}

void CookingMethodStateDone::OnExit() {
    if (Content* station = mMethod->ContentAgent) {
        station->IsGuide = false;
        station->GuideFoodId = -1;
    }
}
