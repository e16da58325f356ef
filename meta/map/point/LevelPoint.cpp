/*
 * Borrows a pooled item for one level node, hands it the node's data and gives it back on Recycle;
 * an unlock event for this node redraws the item with its event-driven states.
 */
#include "meta/map/point/LevelPoint.h"

#include "data/world/WorldLevelDataInfo.h"
#include "engine/TypeRegistry.h"
#include "meta/map/WorldMapManager.h"

KM_REGISTER_COMPONENT(LevelPoint, RoadPoint)

void LevelPoint::Init(const WorldLevelDataInfo* levelDataInfo) {
    mLevelDataInfo = levelDataInfo;
    if (LevelPointItem* item = PointItem.Get()) item->Init(mLevelDataInfo, false);
}

void LevelPoint::ShowPoint() {
    if (PointItem || !mLevelDataInfo) return;
    WorldMapManager* manager = WorldMapManager::Instance();
    if (!manager) return;
    engine::Ref<LevelPoint> self(this);
    manager->CreateLevelPointItem([self](LevelPointItem* item) {
        LevelPoint* point = self.Get();
        WorldMapManager* m = WorldMapManager::Instance();
        // The point may be gone or already filled when the item arrives; the extra one goes back
        // to the pool.
        if (!point || point->PointItem) {
            if (m) m->RecycleLevelPointItem(item);
            return;
        }
        point->PointItem = item;
        point->AdoptItem(item);
        item->Init(point->mLevelDataInfo, false);
    });
}

void LevelPoint::Recycle() {
    LevelPointItem* item = PointItem.Get();
    if (!item) return;
    // Reset comes first: it runs a pending unlock callback, so a sequence waiting on this item can
    // go on.
    item->Reset();
    PointItem.Reset();
    if (WorldMapManager* manager = WorldMapManager::Instance()) manager->RecycleLevelPointItem(item);
}

void LevelPoint::OnNotify(Kettlemoor::UnlockLevelsEvent& msg) {
    if (!mLevelDataInfo || msg.Level != mLevelDataInfo->Level) return;
    if (LevelPointItem* item = PointItem.Get()) item->Init(mLevelDataInfo, true);
}
