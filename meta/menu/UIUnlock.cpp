/*
 * Hides the unlock notice from either button and runs the registered step in OnDisable, so it does
 * not matter which path hid the window.
 */
#include "meta/menu/UIUnlock.h"

#include <utility>

#include "app/ui/UIManager.h"

void UIUnlock::Awake(const WindowParams& paramList) {
    Window::Awake(paramList);
    if (engine::GameObject* view = ObjPanel.Get()) mMainPanel = view->GetComponent<UIUnlockPanel>();
    if (UIUnlockPanel* panel = mMainPanel.Get()) {
        AddButtonClickListener(panel->BtnUnlock.Get(), [this] { HideSelf(); });
        AddButtonClickListener(panel->BtnClose.Get(), [this] { HideSelf(); });
    }
}

void UIUnlock::OnDisable() {
    Window::OnDisable();
    // Emptied before the call, so a second disable runs nothing and the step may register a new
    // one.
    std::function<void()> unlockEvent = std::exchange(mUnlockEvent, nullptr);
    if (unlockEvent) unlockEvent();
}

void UIUnlock::HideSelf() {
    if (UIManager* ui = UIManager::Current()) ui->CloseWindow(UIRootType::TopWindow, this, true, false);
}
