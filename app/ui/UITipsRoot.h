#pragma once

#include "app/ui/UIRoot.h"

/// The root of the Tips layer ("TipsRoot" under UIManager).
class UITipsRoot : public UIRoot {
    KM_COMPONENT(UITipsRoot)
    UITipsRoot() = default;
};
