/*
 * Times the cooking: entering works out the duration and readies the bar, then updates fill it
 * until the method moves on.
 */
#include "level/cooking/CookingMethodStateCooking.h"

#include "level/cooking/CookingMethod.h"
#include "level/station/Content.h"

void CookingMethodStateCooking::OnEnter() {
    Content* station = mMethod->ContentAgent;
    mTimeCount = 0;
    const float reduce = station ? static_cast<float>(station->InitReduceCookTime()) : 0.0f;
    // The reduction is a percentage: a CookTime of 10 with 20 gives 10 * (20 / -100 + 1) = 8.
    mCookTime = static_cast<float>(mMethod->CookTime) * (reduce / -100.0f + 1.0f);
    if (station) {
        station->SetProgressValue(0);
        station->SetIsProgressRed(false);
        station->SetProgressActive(mCookTime > 0);
    }
    mMethod->OnCookStart();
}

void CookingMethodStateCooking::OnUpdate(float deltaTime) {
    Content* station = mMethod->ContentAgent;
    mTimeCount += deltaTime;
    // A cooking time of 0 finishes on the first update and never reaches the division.
    if (mTimeCount < mCookTime) {
        if (station) station->SetProgressValue(mTimeCount / mCookTime);
        mMethod->OnCooking(deltaTime);
    } else {
        if (station) station->SetProgressValue(1);
        mMethod->ChangeToNextState();
    }
}
