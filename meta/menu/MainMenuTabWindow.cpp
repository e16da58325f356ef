/*
 * Slides a tab's panel along local x at constant speed. Tweens still running on the panel are
 * stopped first, so an opening and a closing slide never pull at it together.
 */
#include "meta/menu/MainMenuTabWindow.h"

#include "engine/Transform.h"
#include "engine/tween/Tween.h"

Window* MainMenuTabWindow::ShowOpenAnime(const engine::Vector3& showPos, const engine::Vector3& toPos) {
    engine::Transform* panel = TransPanel.Get();
    if (!panel) return this;
    engine::Tween::KillByTarget(panel);
    panel->SetLocalPosition(showPos);
    engine::Tween::LocalMoveX(panel, toPos.x, SlideSeconds).SetEase(engine::Ease::Linear);
    return this;
}

void MainMenuTabWindow::ShowCloseAnime(const engine::Vector3& closePos, std::function<void()> callback) {
    engine::Transform* panel = TransPanel.Get();
    if (!panel) {
        // Nothing can slide without a panel, but the caller relies on the callback to finish its
        // closing.
        if (callback) callback();
        return;
    }
    engine::Tween::KillByTarget(panel);
    engine::Tween::LocalMoveX(panel, closePos.x, SlideSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}
