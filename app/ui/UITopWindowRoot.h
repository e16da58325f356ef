#pragma once

#include "app/ui/UIWindowRoot.h"

/// The root of the TopWindow layer ("TopWindowRoot" under UIManager).
class UITopWindowRoot : public UIWindowRoot {
    KM_COMPONENT(UITopWindowRoot)
    UITopWindowRoot() = default;
};
