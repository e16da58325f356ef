#pragma once

#include "framework/ui/Window.h"

/// The offer of extra customers, time or a revive. Its view is UIExtraChancePanel.
class UIExtraChance : public Window {};
