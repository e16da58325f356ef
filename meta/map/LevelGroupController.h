#pragma once

#include <vector>

#include "framework/base/MonoBase.h"
#include "meta/map/point/KeyPoint.h"
#include "meta/map/point/LevelPoint.h"
#include "meta/map/point/UpgradePoint.h"

/// One stage's stretch of the map: its level, key and upgrade points under their roots.
class LevelGroupController : public MonoBase {
    KM_COMPONENT(LevelGroupController)
    static constexpr const char* TypeFullName = "LevelGroupController";

    engine::Ref<engine::Transform> LevelRoot;
    std::vector<engine::Ref<LevelPoint>> LevelPointList;
    engine::Ref<engine::Transform> KeyRoot;
    std::vector<engine::Ref<KeyPoint>> KeyPointList;
    engine::Ref<engine::Transform> UpgradeRoot;
    std::vector<engine::Ref<UpgradePoint>> UpgradePointList;

    /// Passes the visible band of the level layer to every point of the group.
    void OnEdgeChanged(float screenEdgeBottom, float screenEdgeTop);
};
