/*
 * Declares a marker that can serve one region after another: Init swaps the data, and the point
 * that borrowed the item decides when it goes back.
 */
#pragma once

#include <functional>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/base/MonoBase.h"

class TaskData;
class UnlockLevelsData;

/// The pooled drawing of an unlock region's key marker.
class KeyPointItem : public MonoBase {
    KM_COMPONENT(KeyPointItem)
    static constexpr const char* TypeFullName = "KeyPointItem";

    engine::Ref<engine::Text> TxtKeyLockedMsg;
    engine::Ref<engine::GameObject> ObjLocked;
    // May be unset; Awake and OnDestroy skip a missing button.
    engine::Ref<engine::Button> BtnLocked;
    engine::Ref<engine::Text> TxtKeyUnLockedMsg;
    engine::Ref<engine::GameObject> ObjUnlocked;
    engine::Ref<engine::Button> BtnUnlocked;

    /// Draws the region; callback runs once the drawing is ready.
    virtual void Init(const UnlockLevelsData* unlockData, std::function<void()> callback);
    void OnClickLocked();
    void OnClickUnlocked();
    // The position at the moment of the call; it goes stale once the marker moves.
    engine::Vector3 GetKeyFlyToPos() { return GetWorldPosition(); }
    const UnlockLevelsData* UnlockData() const { return mUnlockData; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Not owned. Holds the last non-null region given to Init, which a later null does not clear.
    const UnlockLevelsData* mUnlockData = nullptr;
    bool mIsUnlockDataTaskComplete = false;
    int mAlreadyObtainedKeyCount = 0;
    int mTaskKeyCount = 0;
    int mTaskIndex = 0;
    const TaskData* mCurTaskData = nullptr;
};
