#pragma once

#include "meta/menu/MainMenuTabWindow.h"

/// The world map tab. Its view is UIWorldMapPanel.
class UIWorldMap : public MainMenuTabWindow {};
