#pragma once

#include "framework/ui/Window.h"

/// The booster guide on the world map. Its view is UIGuidePropPanel.
class UIGuideProp : public Window {};
