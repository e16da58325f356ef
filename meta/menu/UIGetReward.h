#pragma once

#include <functional>
#include <utility>

#include "framework/ui/Window.h"

/// The reward popup. Its view is UIGetRewardPanel.
class UIGetReward : public Window {
public:
    /// Runs once when the popup is next hidden; the opener sets it right after opening.
    void RegisterCloseCallback(std::function<void()> callback) { mCloseCallback = std::move(callback); }

    void OnDisable() override {
        std::function<void()> callback = std::move(mCloseCallback);
        mCloseCallback = nullptr;
        if (callback) callback();
        Window::OnDisable();
    }

protected:
    std::function<void()> mCloseCallback;
};
