#pragma once

#include <functional>

#include "meta/map/point/KeyPointItem.h"
#include "meta/map/point/PointBase.h"

class UnlockLevelsData;

/// The spot of one unlock region's key marker.
class KeyPoint : public PointBase {
    KM_COMPONENT(KeyPoint)
    static constexpr const char* TypeFullName = "KeyPoint";

    enum class KeyTaskState : int { Locked = 0, TaskDoing = 1, TaskComplete = 2 };
    /// How long a region step waits for the marker's item before it goes on.
    static constexpr float CallbackTimeout = 2.0f;

    engine::Ref<KeyPointItem> PointItem;

    void Init(const UnlockLevelsData* unlockData);
    const UnlockLevelsData* UnlockData() const { return mUnlockData; }
    KeyTaskState GetKeyTaskState() const;
    void ShowPoint() override;
    void LoadOrShowKeyPointItem(KeyTaskState state, std::function<void()> callback);
    void ShowUnlock(std::function<void()> callback);
    void Recycle() override;
    void ForceRefresh(std::function<void()> callback);

private:
    const UnlockLevelsData* mUnlockData = nullptr;
};
