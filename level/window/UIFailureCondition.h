#pragma once
// The fired failure condition ("UIFailureConditionPanel", Window root): shown for 3 s while the level
// is paused and the cause is highlighted, then it reports back and closes.

#include <functional>
#include <utility>

#include "app/view/UIFailureConditionPanel.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/ui/Window.h"

class UIFailureCondition : public Window {
public:
    using ViewType = UIFailureConditionPanel;
    /// Seconds the condition is shown.
    static constexpr float kShowTime = 3.0f;

    void Awake(const WindowParams& paramList) override;
    /// Shows the view and starts the 3 s wait on it.
    void OnShow(const WindowParams& paramList) override;

    /// Called once the condition has been shown.
    void RegisterShowOverCallback(std::function<void()> callback) { mShowOverCallback = std::move(callback); }
    /// Runs the kept callback once.
    void ShowOver() {
        std::function<void()> callback = std::move(mShowOverCallback);
        mShowOverCallback = nullptr;
        if (callback) callback();
    }

private:
    engine::Routine WaitAndClose();
    void Close();

    engine::Ref<UIFailureConditionPanel> mMainPanel;
    std::function<void()> mShowOverCallback;
};
