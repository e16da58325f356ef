/*
 * Settles burnt food: it hides the progress bar, lets the method react, then records the burn and
 * announces it in an event.
 */
#include "level/cooking/CookingMethodStateBurn.h"

#include "app/event/FoodBurnEvent.h"
#include "framework/event/EventManager.h"
#include "level/LevelManager.h"
#include "level/cooking/CookingMethod.h"
#include "level/rules/LevelResult.h"
#include "level/station/Content.h"

void CookingMethodStateBurn::OnEnter() {
    Content* station = mMethod->ContentAgent;
    if (station) station->SetProgressActive(false);
    mMethod->OnBurnDone();
    if (LevelManager::mGameController)
        if (LevelResult* result = LevelManager::mGameController->GetLevelResult()) {
            // The count rises even without a station; BurnContent holds just the latest burn and
            // may become null.
            ++result->BurnCount;
            result->BurnContent = station;
        }
    EventManager::Instance()
        ->TriggerEvent<Kettlemoor::FoodBurnEvent>()
        ->Data(station, mMethod->OutputFoodId())
        .Trigger();
}
