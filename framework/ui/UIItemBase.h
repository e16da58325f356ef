#pragma once
// A UI item that places itself and moves to a place over time.

#include <functional>

#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIMonoBase.h"

class UIItemBase : public UIMonoBase {
public:
    /// Sets the rectangle transform's local position.
    void SetPos(const engine::Vector3& uiPos);
    /// Tweens the rectangle transform's local position to uiPos over `time` seconds with `ease`
    /// (no snapping), then calls `callback` if given. Returns at once, with the tween's handle.
    engine::Tween SetPosLerp(const engine::Vector3& uiPos, float time, engine::Ease ease,
                             std::function<void()> callback = {});

protected:
    UIItemBase() = default;
    /// Empty here, so subclasses may call it.
    void Update() override {}
};
