#pragma once

#include "framework/ui/Window.h"

/// The goal summary at the end of a level. Its view is UIGoalEndPanel.
class UIGoalEnd : public Window {};
