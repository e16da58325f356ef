#pragma once

#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMonoBase.h"

/// One row of the level-up dialog: a value now and after the upgrade.
class LevelUpInfoItem : public UIMonoBase {
    KM_COMPONENT(LevelUpInfoItem)

    engine::Ref<engine::Text> TxtPrevCount;
    engine::Ref<engine::Text> TxtNewCount;

    /// Both values as plain numbers, and the row shown.
    void ShowInfo(int prevCount, int newCount);
};
