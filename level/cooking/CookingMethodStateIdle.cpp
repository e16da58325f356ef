/*
 * Moves an AutoMachine method on at its first update; other types wait here.
 */
#include "level/cooking/CookingMethodStateIdle.h"

#include "level/cooking/CookingMethod.h"
#include "level/station/Content.h"

void CookingMethodStateIdle::OnUpdate(float) {
    if (mMethod->MethodType == CookingMethodType::AutoMachine) mMethod->ChangeToNextState();
}
