#pragma once

#include "framework/ui/Window.h"

/// The chain of reward boxes. Its view is UIEndlessRewardBoxPanel.
class UIEndlessRewardBox : public Window {};
