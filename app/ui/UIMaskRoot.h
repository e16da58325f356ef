#pragma once

#include "app/ui/UIRoot.h"

/// The root of the Mask layer ("MaskRoot" under UIManager).
class UIMaskRoot : public UIRoot {
    KM_COMPONENT(UIMaskRoot)
    UIMaskRoot() = default;
};
