#pragma once

#include "framework/ui/Window.h"

/// The level-select window opened from the world map. Its view is UILevelSelectedPanel.
class UILevelSelected : public Window {};
