#pragma once

#include "engine/Math.h"
#include "framework/ui/Window.h"

/// A guide window: the handler draws each step through these.
class UIGuideBase : public Window {
public:
    virtual void ShowFinger(engine::Vector3 centerPos) { (void)centerPos; }
    virtual void HideFinger() {}
    virtual void ShowMask() {}
    virtual void HideMask() {}
    virtual void Unmask(engine::Vector3 centerPos, float unmaskWidth, float unmaskHeight) {
        (void)centerPos;
        (void)unmaskWidth;
        (void)unmaskHeight;
    }
    /// The handler is done with this window: the next step uses another one, or the guide is over.
    virtual void GuideStepCompleted() {}
};
