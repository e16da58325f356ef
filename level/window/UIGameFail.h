#pragma once

#include "framework/ui/Window.h"

/// The fail window. Its view is UIGameFailPanel.
class UIGameFail : public Window {};
