#pragma once

#include "framework/ui/Window.h"

/// The online-time reward. Its view is UIOnlineRewardPanel.
class UIOnlineReward : public Window {};
