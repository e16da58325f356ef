/*
 * Shows the player's energy as a counter that keeps itself current between Init and Close. Each
 * energy event makes it build the text again from the energy manager, where infinite energy takes
 * precedence over the number.
 */
#include "meta/hud/UIEnergyItem.h"

#include "app/economy/PlayerEnergyManager.h"
#include "app/widget/Utils.h"
#include "engine/TypeRegistry.h"
#include "framework/event/EventManager.h"

using namespace Kettlemoor;

KM_REGISTER_COMPONENT(UIEnergyItem, UIAddResItem)

std::string UIEnergyItem::EnergyText() {
    PlayerEnergyManager* energy = PlayerEnergyManager::Instance();
    if (energy->IsInfiniteEnergy()) return Utils::GetTimeStr(energy->GetInfiniteEnergyRemainTime());
    return std::to_string(energy->Energy());
}

void UIEnergyItem::Init() {
    // Guards the registration alone, so a repeated Init adds no second listener. Listening comes
    // before the count-down starts, because that start raises an event which fills the text.
    if (!mListening) {
        EventManager::Instance()->AddListening<ResEnergyChangeEvent>(this);
        mListening = true;
    }
    PlayerEnergyManager::Instance()->StartShowRecoverEnergyCountDown();
}

void UIEnergyItem::Close() {
    if (mListening) {
        EventManager::Instance()->RemoveListening<ResEnergyChangeEvent>(this);
        mListening = false;
    }
    PlayerEnergyManager::Instance()->StopRecoverEnergyCountDown();
}

void UIEnergyItem::OnNotify(ResEnergyChangeEvent&) { RefreshResMsg(EnergyText()); }

// After an ordinary Close the flag is already false, so the shared count-down is left alone here.
void UIEnergyItem::OnDestroy() {
    UIAddResItem::OnDestroy();
    // Destroyed while shown (a scene change): the count-down must not go on for a counter that is gone.
    if (mListening) Close();
}
