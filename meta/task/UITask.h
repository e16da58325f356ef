#pragma once

#include "meta/menu/MainMenuTabWindow.h"

/// The key-task tab. Its view is UITaskPanel.
class UITask : public MainMenuTabWindow {};
