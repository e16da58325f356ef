#pragma once

#include "meta/menu/MainMenuTabWindow.h"

/// The level-pass tab. Its view is UIPassCheckPanel.
class UIPassCheck : public MainMenuTabWindow {};
