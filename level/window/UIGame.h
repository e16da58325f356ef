#pragma once

#include "engine/Math.h"
#include "framework/ui/Window.h"

namespace engine {
class Camera;
}

/// The in-level HUD. Its view is UIGamePanel.
class UIGame : public Window {
public:
    /// Where bills fly to: the world position of the view's goal item; the zero vector without one.
    engine::Vector3 GetBillToPos() const;
    /// The stage-world point under the view's banner-top anchor, as `camera` sees it; the zero vector
    /// without a view, an anchor or a camera.
    engine::Vector3 GetBannerTopWorldPos(const engine::Camera* camera) const;
};
