#pragma once

#include <functional>
#include <utility>

#include "framework/ui/Window.h"

/// The level's failure condition. Its view is UIFailureConditionPanel.
class UIFailureCondition : public Window {
public:
    /// Called once the condition has been shown.
    void RegisterShowOverCallback(std::function<void()> callback) { mShowOverCallback = std::move(callback); }
    /// Runs the kept callback once.
    void ShowOver() {
        std::function<void()> callback = std::move(mShowOverCallback);
        mShowOverCallback = nullptr;
        if (callback) callback();
    }

private:
    std::function<void()> mShowOverCallback;
};
