#pragma once

#include "framework/ui/Window.h"

/// The level's failure condition. Its view is UIFailureConditionPanel.
class UIFailureCondition : public Window {};
