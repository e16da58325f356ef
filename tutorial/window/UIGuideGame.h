#pragma once

#include "framework/ui/Window.h"

/// The in-level guide. Its view is UIGuideGamePanel.
class UIGuideGame : public Window {};
