#pragma once

#include "app/ui/UIRoot.h"

/// The root of the Loading layer ("LoadingRoot" under UIManager).
class UILoadingRoot : public UIRoot {
    KM_COMPONENT(UILoadingRoot)
    UILoadingRoot() = default;
};
