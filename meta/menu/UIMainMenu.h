#pragma once

#include "framework/ui/Window.h"

/// The main menu with its bottom bar. Its view is UIMainMenuPanel.
class UIMainMenu : public Window {};
