#pragma once

#include "framework/ui/UIMonoBase.h"

/// The task tab's unlock-gate card. Nothing fills it yet; the tab keeps it hidden.
class UIUnlockLevelTaskItem : public UIMonoBase {
    KM_COMPONENT(UIUnlockLevelTaskItem)
    void OnClickBtn() {}
};
