#pragma once

#include "framework/ui/Window.h"

/// The in-level HUD. Its view is UIGamePanel.
class UIGame : public Window {};
