#pragma once

#include "app/view/UIMainMenuPanel.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "framework/ui/Window.h"

/// The main menu with its bottom bar. Its view is UIMainMenuPanel. Each time it shows it runs the world
/// map's after-level sequence.
class UIMainMenu : public Window {
public:
    void Awake(const WindowParams& paramList) override;
    void OnShow(const WindowParams& paramList) override;
    void OnClickDebug();
    /// World position of the task button: where a collected key flies.
    engine::Vector3 GetTaskIconPos() const;
    UIMainMenuPanel* MainPanel() const { return mMainPanel.Get(); }

private:
    engine::Ref<UIMainMenuPanel> mMainPanel;
};
