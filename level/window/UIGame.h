#pragma once

#include "engine/Math.h"
#include "framework/ui/Window.h"

/// The in-level HUD. Its view is UIGamePanel.
class UIGame : public Window {
public:
    /// Where bills fly to: the world position of the view's goal item; the zero vector without one.
    engine::Vector3 GetBillToPos() const;
};
