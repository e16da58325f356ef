#pragma once

#include "app/ui/UIRoot.h"

/// The root of the Guide layer ("GuideRoot" under UIManager).
class UIGuideRoot : public UIRoot {
    KM_COMPONENT(UIGuideRoot)
    UIGuideRoot() = default;
};
