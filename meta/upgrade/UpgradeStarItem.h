#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/ui/UIMonoBase.h"

/// One star of an upgrade level (a card's or the level-up dialog's).
class UpgradeStarItem : public UIMonoBase {
    KM_COMPONENT(UpgradeStarItem)

    engine::Ref<engine::GameObject> ObjStar;

    void ShowStar();
    void HideStar();
};
