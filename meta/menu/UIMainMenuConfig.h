#pragma once

#include "meta/menu/MainMenuTabWindow.h"

/// The settings tab. Its view is UIMainMenuConfigPanel.
class UIMainMenuConfig : public MainMenuTabWindow {};
