/*
 * Ties a road point to its node's data and to the pooled item that draws it.
 */
#pragma once

#include "meta/map/point/LevelPointItem.h"
#include "meta/map/point/RoadPoint.h"

class WorldLevelDataInfo;

/// The spot of one level node.
class LevelPoint : public RoadPoint {
    KM_COMPONENT(LevelPoint)
    static constexpr const char* TypeFullName = "LevelPoint";

    // Empty until ShowPoint gets an item, and again after Recycle.
    engine::Ref<LevelPointItem> PointItem;

    void Init(const WorldLevelDataInfo* levelDataInfo);
    const WorldLevelDataInfo* LevelDataInfo() const { return mLevelDataInfo; }
    void ShowPoint() override;
    void Recycle() override;
    void OnNotify(Kettlemoor::UnlockLevelsEvent& msg) override;

private:
    // Not owned; ShowPoint does nothing while it is null.
    const WorldLevelDataInfo* mLevelDataInfo = nullptr;
};
