#pragma once

#include "framework/ui/Window.h"

/// A tab window of the main menu: the menu slides its view in and out along local x when it
/// switches tabs (from and to 720 units either side).
class MainMenuTabWindow : public Window {
public:
    static constexpr float SlideSeconds = 0.3f;

    /// Stops the view's tweens, puts it at showPos and slides it to toPos.x; returns itself.
    Window* ShowOpenAnime(const engine::Vector3& showPos, const engine::Vector3& toPos) override;
    /// Stops the view's tweens and slides it to closePos.x, then calls callback (if given).
    void ShowCloseAnime(const engine::Vector3& closePos, std::function<void()> callback) override;
};
