/*
 * Drives a method through idle, prepare, cooking, done and burn. The states keep the timers and
 * the station's progress bar, call the method's hooks, and ask the method to move on when a time
 * runs out or the inputs are complete.
 */
#include "level/cooking/CookingMethodStateBase.h"

#include "app/event/FoodBurnEvent.h"
#include "framework/event/EventManager.h"
#include "level/LevelManager.h"
#include "level/cooking/CookingMethod.h"
#include "level/rules/LevelResult.h"
#include "level/station/Content.h"

void CookingMethodStateIdle::OnUpdate(float) {
    // Other kinds stay idle until a tap or a delivered food moves them on.
    if (mMethod->MethodType == CookingMethodType::AutoMachine) mMethod->ChangeToNextState();
}

void CookingMethodStatePrepare::OnEnter() {
    if (mMethod->CheckInputComplete()) mMethod->ChangeToNextState();
}

void CookingMethodStateCooking::OnEnter() {
    Content* station = mMethod->ContentAgent;
    mTimeCount = 0;
    const float reduce = station ? static_cast<float>(station->InitReduceCookTime()) : 0.0f;
    // The reduction is a percentage: a CookTime of 10 with a reduction of 20 gives 10 * 0.8 = 8.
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
    // A cook time of zero fails this test on the first update, so the division below never sees
    // zero.
    if (mTimeCount < mCookTime) {
        if (station) station->SetProgressValue(mTimeCount / mCookTime);
        mMethod->OnCooking(deltaTime);
    } else {
        if (station) station->SetProgressValue(1);
        mMethod->ChangeToNextState();
    }
}

void CookingMethodStateDone::OnEnter() {
    Content* station = mMethod->ContentAgent;
    mTimeCount = 0;
    mBurnTime = static_cast<float>(mMethod->BurnTime);
    mMethod->OnCookingDone();
    // The hook may hand the batch on and reset the method, as the cooker does; the bar must then
    // be left alone.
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
    // Super state or a guide mark pauses burning without clearing the time already counted.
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
        // A guide mark left set would hold back burning in the next batch.
        station->IsGuide = false;
        station->GuideFoodId = -1;
    }
}

void CookingMethodStateBurn::OnEnter() {
    Content* station = mMethod->ContentAgent;
    if (station) station->SetProgressActive(false);
    mMethod->OnBurnDone();
    if (LevelManager::mGameController)
        if (LevelResult* result = LevelManager::mGameController->GetLevelResult()) {
            ++result->BurnCount;
            result->BurnContent = station;
        }
    // The event fires even when there is no level result to count the burn in.
    EventManager::Instance()
        ->TriggerEvent<Kettlemoor::FoodBurnEvent>()
        ->Data(station, mMethod->OutputFoodId())
        .Trigger();
}
