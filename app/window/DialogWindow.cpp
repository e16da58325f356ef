/*
 * Passes a window's show and hide steps to mDialogFlow and adds closing. HideAndClose plays the
 * hide step with CloseDialog as its callback; CloseDialog goes through the window manager, or
 * calls OnDisable directly when there is none.
 */
#include "app/window/DialogWindow.h"

#include <utility>

#include "app/ui/UIManager.h"
#include "app/ui/UIRootType.h"

namespace Kettlemoor {

void DialogWindowBase::BindDialogView(engine::GameObject* mask, engine::Animator* animator) {
    mDialogFlow.Bind(mask, animator);
}

void DialogWindowBase::OnAnimePanelShow(std::function<void()> callback, int showValue) {
    mDialogFlow.Show(std::move(callback), showValue);
}

void DialogWindowBase::OnAnimePanelHide(std::function<void()> callback) { mDialogFlow.Hide(std::move(callback)); }

void DialogWindowBase::OnAnimePanelShowCallback() { mDialogFlow.ShowEnded(); }

void DialogWindowBase::OnAnimePanelHideCallback() { mDialogFlow.HideEnded(); }

void DialogWindowBase::ShowMask() { mDialogFlow.ShowMask(); }

void DialogWindowBase::HideMask() { mDialogFlow.HideMask(); }

void DialogWindowBase::HideAndClose() {
    OnAnimePanelHide([this] { CloseDialog(); });
}

void DialogWindowBase::CloseDialog() {
    if (UIManager* ui = UIManager::Current()) {
        // The same popup opens on one root in one scene and on another elsewhere: close it where it is.
        UIRootType root = UIRootType::Window;
        // Tries each root from Window to Mask, both included; if none holds this window under
        // Name, root stays Window.
        for (int r = static_cast<int>(UIRootType::Window); r <= static_cast<int>(UIRootType::Mask); ++r)
            if (ui->FindWindow(static_cast<UIRootType>(r), Name) == this) {
                root = static_cast<UIRootType>(r);
                break;
            }
        ui->CloseWindow(root, this, true, false);
        return;
    }
    engine::GameObject* view = ObjPanel.Get();
    if (view && view->activeSelf()) OnDisable();
}

void DialogWindowBase::OnDisable() {
    // This may run inside the hide callback itself; HideEnded has by then moved that callback into
    // a local, so clearing the kept ones does not destroy it while it runs.
    mDialogFlow.Forget();
    Window::OnDisable();
}

}  // namespace Kettlemoor
