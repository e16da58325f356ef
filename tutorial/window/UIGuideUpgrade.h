#pragma once

#include "framework/ui/Window.h"

/// The upgrade guide on the world map. Its view is UIGuideUpgradePanel.
class UIGuideUpgrade : public Window {};
