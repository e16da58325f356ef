/*
 * Sets the button's text key and, on a click, passes the Id of the world before the controller's
 * current one to WorldMapManager::ChangeWorld. Without a controller or an earlier world the click
 * does nothing.
 */
#include "meta/map/PrevWorldIcon.h"

#include "data/registry/CommonFormManager.h"
#include "engine/TypeRegistry.h"
#include "meta/map/WorldMapController.h"
#include "meta/map/WorldMapManager.h"

KM_REGISTER_COMPONENT(PrevWorldIcon, NextAndPrevWorldRoot)

void PrevWorldIcon::InitLocalize() {
    if (StrChangeWorld) StrChangeWorld->SetText("key_map2");
}

void PrevWorldIcon::OnClickChangeWorld() {
    WorldMapManager* manager = WorldMapManager::Instance();
    WorldMapController* controller = manager ? manager->MapController() : nullptr;
    if (!controller) return;
    if (const WorldData* prev = Kettlemoor::CommonFormManager::GetPrevWorldData(controller->WorldId()))
        manager->ChangeWorld(prev->Id);
}
