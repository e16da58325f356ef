#pragma once

#include "meta/ui/MainMenuTabWindow.h"

/// The key-task tab. Its view is UITaskPanel.
class UITask : public MainMenuTabWindow {};
