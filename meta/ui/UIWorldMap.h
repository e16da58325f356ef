#pragma once

#include "meta/ui/MainMenuTabWindow.h"

/// The world map tab. Its view is UIWorldMapPanel.
class UIWorldMap : public MainMenuTabWindow {};
