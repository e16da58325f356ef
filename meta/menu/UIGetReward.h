#pragma once

#include "framework/ui/Window.h"

/// The reward popup. Its view is UIGetRewardPanel.
class UIGetReward : public Window {};
