/*
 * Starts both balances at zero, and stores, announces and marks each later change.
 */
#include "data/save/CurrencyLocalData.h"

#include "data/event/ResCoinChangeEvent.h"
#include "data/event/ResDiamondChangeEvent.h"
#include "framework/event/EventManager.h"

void CurrencyLocalData::Init() {
    // Assigned directly, so a fresh record raises no change event.
    mCoin = 0;
    mDiamond = 0;
    SetDirty();
}

void CurrencyLocalData::SetCoin(int value) {
    mCoin = value;
    // Raised after the store, so a listener reading the balance gets the new one.
    EventManager::Instance()->TriggerEvent<Kettlemoor::ResCoinChangeEvent>()->Trigger();
    SetDirty();
}

void CurrencyLocalData::SetDiamond(int value) {
    mDiamond = value;
    EventManager::Instance()->TriggerEvent<Kettlemoor::ResDiamondChangeEvent>()->Trigger();
    SetDirty();
}
