#pragma once

#include "framework/ui/Window.h"

/// The unlock popup. Its view is UIUnlockPanel.
class UIUnlock : public Window {};
