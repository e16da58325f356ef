#pragma once

#include "framework/ui/Window.h"

/// The win window. Its view is UIGameWinPanel.
class UIGameWin : public Window {};
