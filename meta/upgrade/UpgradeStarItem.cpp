/*
 * Switches one star's object on or off; without an ObjStar both calls do nothing.
 */
#include "meta/upgrade/UpgradeStarItem.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UpgradeStarItem, UIMonoBase, ObjStar)

void UpgradeStarItem::ShowStar() {
    if (engine::GameObject* star = ObjStar.Get()) star->SetActive(true);
}

void UpgradeStarItem::HideStar() {
    if (engine::GameObject* star = ObjStar.Get()) star->SetActive(false);
}
