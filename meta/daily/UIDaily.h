#pragma once

#include "meta/menu/MainMenuTabWindow.h"

/// The daily sign-in tab. Its view is UIDailyPanel.
class UIDaily : public MainMenuTabWindow {};
