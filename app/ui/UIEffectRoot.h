#pragma once

#include "app/ui/UIRoot.h"

/// The root of the Effect layer ("EffectRoot" under UIManager).
class UIEffectRoot : public UIRoot {
    KM_COMPONENT(UIEffectRoot)
    UIEffectRoot() = default;
};
