#pragma once

#include "meta/ui/MainMenuTabWindow.h"

/// The settings tab. Its view is UIMainMenuConfigPanel.
class UIMainMenuConfig : public MainMenuTabWindow {};
