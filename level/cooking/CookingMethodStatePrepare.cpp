/*
 * Checks the ingredients on entry and moves on if they are complete.
 */
#include "level/cooking/CookingMethodStatePrepare.h"

#include "level/cooking/CookingMethod.h"
#include "level/station/Content.h"

void CookingMethodStatePrepare::OnEnter() {
    if (mMethod->CheckInputComplete()) mMethod->ChangeToNextState();
}
