#pragma once

#include "framework/ui/Window.h"

/// The pause window of a level. Its view is UIConfigPanel.
class UIConfig : public Window {};
