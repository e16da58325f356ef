#pragma once

#include "framework/ui/Window.h"

/// The level's goal, shown before play. Its view is UIGoalPanel.
class UIGoal : public Window {};
