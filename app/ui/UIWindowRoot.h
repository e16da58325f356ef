#pragma once

#include "app/ui/UIRoot.h"

/// The root of the Window layer ("WindowRoot" under UIManager).
class UIWindowRoot : public UIRoot {
    KM_COMPONENT(UIWindowRoot)
    UIWindowRoot() = default;
};
