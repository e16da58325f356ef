#pragma once

#include <functional>

#include "app/view/UIUnlockPanel.h"
#include "engine/Object.h"
#include "framework/ui/Window.h"

/// The unlock notice. Its view is UIUnlockPanel; both buttons hide it, and hiding runs the registered
/// unlock step once.
class UIUnlock : public Window {
public:
    void Awake(const WindowParams& paramList) override;
    void OnDisable() override;
    void RegisterUnlockEvent(std::function<void()> unlockEvent) { mUnlockEvent = std::move(unlockEvent); }

private:
    void HideSelf();

    engine::Ref<UIUnlockPanel> mMainPanel;
    std::function<void()> mUnlockEvent;
};
