/*
 * Borrows a marker item from the world map manager while the point is shown and returns it on
 * Recycle. The stage id lives here, not just in the item, so each newly borrowed item can be set
 * up from it. Init and unlock events pass the id on to the item if one is held.
 */
#include "meta/map/point/UpgradePoint.h"

#include "engine/TypeRegistry.h"
#include "meta/map/WorldMapManager.h"

KM_REGISTER_COMPONENT(UpgradePoint, PointBase, UpgradePointType)

void UpgradePoint::Init(int stageId) {
    mStageId = stageId;
    if (UpgradePointItem* item = PointItem.Get()) item->Init(stageId);
}

void UpgradePoint::ShowPoint() {
    WorldMapManager* manager = WorldMapManager::Instance();
    if (PointItem || mStageId <= 0 || !manager) return;
    engine::Ref<UpgradePoint> self(this);
    const UpgradePointItemEnum type = UpgradePointType;
    manager->CreateUpgradePointItem(type, [self, type](UpgradePointItem* item) {
        UpgradePoint* point = self.Get();
        // By the time the item arrives, the point may be gone or already hold one; the extra item
        // returns to the pool of the type it was requested from.
        if (!point || point->PointItem) {
            item->Reset();
            if (WorldMapManager* m = WorldMapManager::Instance()) m->RecycleUpgradePointItem(type, item);
            return;
        }
        point->PointItem = item;
        point->AdoptItem(item);
        item->Init(point->mStageId);
    });
}

void UpgradePoint::Recycle() {
    UpgradePointItem* item = PointItem.Get();
    if (!item) return;
    item->Reset();
    PointItem.Reset();
    if (WorldMapManager* manager = WorldMapManager::Instance())
        manager->RecycleUpgradePointItem(UpgradePointType, item);
}

void UpgradePoint::OnNotify(Kettlemoor::UnlockLevelsEvent& msg) {
    if (msg.StageId != mStageId) return;
    if (UpgradePointItem* item = PointItem.Get()) item->Init(mStageId);
}
