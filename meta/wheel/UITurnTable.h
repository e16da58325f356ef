#pragma once

#include "framework/ui/Window.h"

/// The spinning reward wheel. Its view is UITurnTablePanel.
class UITurnTable : public Window {};
