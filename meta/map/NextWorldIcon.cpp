#include "meta/map/NextWorldIcon.h"

#include "app/event/GuideClickGoNextWorldEvent.h"
#include "data/registry/CommonFormManager.h"
#include "engine/TypeRegistry.h"
#include "framework/event/EventManager.h"
#include "level/LevelGuideEntry.h"
#include "meta/map/WorldMapController.h"
#include "meta/map/WorldMapManager.h"

KM_REGISTER_COMPONENT(NextWorldIcon, NextAndPrevWorldRoot)

void NextWorldIcon::InitLocalize() {
    if (StrChangeWorld) StrChangeWorld->SetText("key_map1");
}

void NextWorldIcon::OnClickChangeWorld() {
    WorldMapManager* manager = WorldMapManager::Instance();
    WorldMapController* controller = manager ? manager->MapController() : nullptr;
    if (!controller) return;
    const WorldData* next = Kettlemoor::CommonFormManager::GetNextWorldData(controller->WorldId());
    if (!next) return;
    const int nextId = next->Id;
    LevelGuideEntry& guides = LevelGuideEntry::Current();
    if (!guides.IsInGuide()) {
        manager->ChangeWorld(nextId);
        return;
    }
    // During the guide the world changes only once the guide is over.
    // Tied to this icon: with the map gone (a level started meanwhile) the change is dropped.
    guides.SetOwnedGuideOverCallback(
        [nextId] {
            if (WorldMapManager* m = WorldMapManager::Instance()) m->ChangeWorld(nextId);
        },
        this);
    EventManager::Instance()->TriggerEvent<Kettlemoor::GuideClickGoNextWorldEvent>()->Trigger();
}
