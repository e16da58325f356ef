#pragma once

#include "meta/ui/MainMenuTabWindow.h"

/// The level-pass tab. Its view is UIPassCheckPanel.
class UIPassCheck : public MainMenuTabWindow {};
