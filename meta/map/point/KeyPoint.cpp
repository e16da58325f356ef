/*
 * Shows a region's key marker while its task is under way. The state comes from the level data and
 * the save; ShowPoint borrows an item from the map manager's pool in the TaskDoing state, and
 * Recycle gives it back. The callbacks let a waiting sequence go on after the marker is shown,
 * refreshed or removed.
 */
#include "meta/map/point/KeyPoint.h"

#include "data/save/DataManager.h"
#include "data/tables/UnlockLevelsData.h"
#include "data/world/WorldDataManager.h"
#include "engine/TypeRegistry.h"
#include "meta/map/WorldMapManager.h"

KM_REGISTER_COMPONENT(KeyPoint, PointBase)

void KeyPoint::Init(const UnlockLevelsData* unlockData) {
    mUnlockData = unlockData;
    if (KeyPointItem* item = PointItem.Get()) item->Init(mUnlockData, nullptr);
}

KeyPoint::KeyTaskState KeyPoint::GetKeyTaskState() const {
    if (!mUnlockData || !WorldDataManager::Instance()->IsLevelOpen(mUnlockData->UnlockLevelId_Min))
        return KeyTaskState::Locked;
    LocalData* local = DataManager::CurrentLocalData();
    StageLocalData* stage = local ? local->StageLocalDataManagerAgent()->GetData(mUnlockData->StageId, true) : nullptr;
    // No save counts as 0 completed. Ids are compared by order: with 3 completed, region 3 is
    // TaskComplete and region 4 is TaskDoing.
    const int completed = stage ? stage->UnlockDataId_TaskCompleted() : 0;
    return completed < mUnlockData->Id ? KeyTaskState::TaskDoing : KeyTaskState::TaskComplete;
}

void KeyPoint::ShowPoint() {
    if (!mUnlockData) return;
    const KeyTaskState state = GetKeyTaskState();
    if (state != KeyTaskState::Locked) LoadOrShowKeyPointItem(state, nullptr);
}

void KeyPoint::LoadOrShowKeyPointItem(KeyTaskState state, std::function<void()> callback) {
    WorldMapManager* manager = WorldMapManager::Instance();
    if (state == KeyTaskState::TaskComplete || PointItem || !manager) {
        if (callback) callback();
        return;
    }
    engine::Ref<KeyPoint> self(this);
    bool delivered = false;
    // delivered is captured by reference, so CreateKeyPointItem has to call this before it
    // returns.
    manager->CreateKeyPointItem([self, callback, &delivered](KeyPointItem* item) {
        delivered = true;
        KeyPoint* point = self.Get();
        if (!point || point->PointItem) {
            if (WorldMapManager* m = WorldMapManager::Instance()) m->RecycleKeyPointItem(item);
            return;
        }
        // Stored before Init, whose callback may already look at PointItem.
        point->PointItem = item;
        point->AdoptItem(item);
        item->Init(point->mUnlockData, callback);
    });
    // No item from the pool: the caller still hears back, so a waiting sequence goes on.
    if (!delivered && callback) callback();
}

void KeyPoint::ShowUnlock(std::function<void()> callback) {
    // The marker is gone before the callback runs.
    if (PointItem) Recycle();
    if (callback) callback();
}

void KeyPoint::Recycle() {
    KeyPointItem* item = PointItem.Get();
    if (!item) return;
    // Cleared before the item goes back, so a second Recycle finds nothing to return.
    PointItem.Reset();
    if (WorldMapManager* manager = WorldMapManager::Instance()) manager->RecycleKeyPointItem(item);
}

void KeyPoint::ForceRefresh(std::function<void()> callback) {
    if (KeyPointItem* item = PointItem.Get())
        item->Init(mUnlockData, std::move(callback));
    else if (callback)
        callback();
}
