/*
 * Hands a seat back to the seat manager; Leave empties its state first, as requests by number
 * need.
 */
#include "level/customer/DineArea.h"

#include "level/customer/DineAreaManager.h"

void DineArea::Recycle() { DineAreaManager::Instance()->RecycleDineArea(this); }

void DineArea::Leave() {
    State = DineAreaState::Empty;
    Recycle();
}
