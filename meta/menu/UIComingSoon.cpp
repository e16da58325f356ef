/*
 * Wires both buttons of the notice to one hide step, which asks the current UI manager to close
 * this window on the top root and does nothing when there is no manager.
 */
#include "meta/menu/UIComingSoon.h"

#include "app/ui/UIManager.h"

void UIComingSoon::Awake(const WindowParams& paramList) {
    Window::Awake(paramList);
    if (engine::GameObject* view = ObjPanel.Get()) mMainPanel = view->GetComponent<UIComingSoonPanel>();
    if (UIComingSoonPanel* panel = mMainPanel.Get()) {
        AddButtonClickListener(panel->BtnComingSoon.Get(), [this] { HideSelf(); });
        AddButtonClickListener(panel->BtnClose.Get(), [this] { HideSelf(); });
    }
}

void UIComingSoon::HideSelf() {
    if (UIManager* ui = UIManager::Current()) ui->CloseWindow(UIRootType::TopWindow, this, true, false);
}
