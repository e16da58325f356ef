#pragma once

#include "app/view/UIComingSoonPanel.h"
#include "engine/Object.h"
#include "framework/ui/Window.h"

/// The coming-soon notice after the last region. Its view is UIComingSoonPanel; both buttons hide it.
class UIComingSoon : public Window {
public:
    void Awake(const WindowParams& paramList) override;

private:
    void HideSelf();

    engine::Ref<UIComingSoonPanel> mMainPanel;
};
