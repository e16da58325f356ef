#pragma once
// The HUD's customers-left or time-left display; the time turns red under the warning time.

#include "data/tables/ConfigEnums.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMonoBase.h"

class UIGameModeItem : public UIMonoBase {
    KM_COMPONENT(UIGameModeItem)

    engine::Ref<engine::GameObject> ObjCustomerLimit;
    engine::Ref<engine::GameObject> ObjTimeLimit;
    engine::Ref<engine::Text> TxtCustomerLimit;
    engine::Ref<engine::Text> TxtTimeLimit;
    engine::Ref<engine::Text> TxtRedTimeLimit;
    /// Seconds under which the time shows red; 0 outside time-limit levels.
    int mTimeWarning = 0;
    /// The seconds the time shows now: the clock refreshes every frame, the text only when they change.
    int mShownTime = kNoTimeShown;
    static constexpr int kNoTimeShown = -2147483647 - 1;

    /// The display of the mode, filled from the running level's customer manager.
    void Init(GameMode mode);
    void RefreshCustomerCount(int remainCount);
    /// "mm:ss", red under the warning time.
    void RefreshTime(int remainTime);
};
