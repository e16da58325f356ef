/*
 * Declares a path piece whose slots say where boxes stand; EndlessRewardRoot joins the slots of
 * its pieces into one list.
 */
#pragma once
// One piece of the boxes' path, with its box slots.

#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "framework/ui/UIMonoBase.h"

class EndlessRewardContentItem : public UIMonoBase {
    KM_COMPONENT(EndlessRewardContentItem)
public:
    // Used as the vertical step between pieces, so it should match the prefab's real height.
    float ContentHeight = 468;
    engine::Ref<engine::GameObject> ObjPathStart;
    engine::Ref<engine::GameObject> ObjPathEnd;
    std::vector<engine::Ref<engine::Transform>> BoxPosList;

    EndlessRewardContentItem* Init(engine::Transform* parent);
    EndlessRewardContentItem* SetAnchoredPosition(engine::Vector2 position);
    void RefreshUI(int index, int startIndex, int endIndex);
};
