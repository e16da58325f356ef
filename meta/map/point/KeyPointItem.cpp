/*
 * Binds both of the marker's buttons to one action, raising the main menu button event with Task,
 * and applies a region's state whenever the point holding the item calls Init.
 */
#include "meta/map/point/KeyPointItem.h"

#include "app/event/TriggerMainMenuBtnEvent.h"
#include "data/tables/UnlockLevelsData.h"
#include "data/world/WorldDataManager.h"
#include "engine/TypeRegistry.h"
#include "framework/event/EventManager.h"
#include "meta/menu/MainMenuBtnEnum.h"

KM_REGISTER_COMPONENT(KeyPointItem, engine::MonoBehaviour, TxtKeyLockedMsg, ObjLocked, BtnLocked, TxtKeyUnLockedMsg,
                      ObjUnlocked, BtnUnlocked)

namespace {

void OpenTaskTab() {
    EventManager::Instance()
        ->TriggerEvent<Kettlemoor::TriggerMainMenuBtnEvent>()
        ->Data(MainMenuBtnEnum::Task)
        .Trigger();
}

}  // namespace

// The buttons are bound here rather than in the template, so a template cannot leave them dead.
void KeyPointItem::Awake() {
    // The listeners hold a Ref and test it, so a click after the item is gone does nothing.
    engine::Ref<KeyPointItem> self(this);
    if (engine::Button* b = BtnLocked.Get())
        b->onClick().AddListener([self] {
            if (self) self->OnClickLocked();
        });
    if (engine::Button* b = BtnUnlocked.Get())
        b->onClick().AddListener([self] {
            if (self) self->OnClickUnlocked();
        });
}

void KeyPointItem::OnDestroy() {
    // This clears every listener on the button, not just the one added in Awake.
    if (engine::Button* b = BtnLocked.Get()) b->onClick().RemoveAllListeners();
    if (engine::Button* b = BtnUnlocked.Get()) b->onClick().RemoveAllListeners();
}

void KeyPointItem::Init(const UnlockLevelsData* unlockData, std::function<void()> callback) {
    // Null keeps the previous region and look. The callback still runs, before Init returns, so a
    // caller waiting on it is not held up.
    if (unlockData) {
        mUnlockData = unlockData;
        if (WorldDataManager::Instance()->IsLevelOpen(unlockData->UnlockLevelId_Min)) {
            if (ObjLocked) ObjLocked->SetActive(false);
            if (ObjUnlocked) ObjUnlocked->SetActive(false);
        } else {
            Hide();
        }
    }
    if (callback) callback();
}

void KeyPointItem::OnClickLocked() { OpenTaskTab(); }
void KeyPointItem::OnClickUnlocked() { OpenTaskTab(); }
