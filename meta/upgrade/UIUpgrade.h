#pragma once

#include "framework/ui/Window.h"

/// A stage's station and dish upgrades. Its view is UIUpgradePanel.
class UIUpgrade : public Window {};
