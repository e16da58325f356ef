#include "app/window/DialogWindow.h"

#include <utility>

#include "app/ui/UIManager.h"
#include "app/ui/UIRootType.h"

namespace Kettlemoor {

namespace {

bool Runs(engine::Animator* animator) {
    return animator && animator->isActiveAndEnabled() && animator->isInitialized();
}

}  // namespace

void DialogWindowBase::BindDialogView(engine::GameObject* mask, engine::Animator* animator) {
    mDialogMask = mask;
    mDialogAnimator = animator;
}

void DialogWindowBase::OnAnimePanelShow(std::function<void()> callback, int showValue) {
    ShowMask();
    mAnimeShowCallback = std::move(callback);
    engine::Animator* animator = mDialogAnimator.Get();
    if (!Runs(animator)) {
        OnAnimePanelShowCallback();
        return;
    }
    static const int showHash = engine::Animator::StringToHash("show");
    animator->SetInteger(showHash, showValue);
}

void DialogWindowBase::OnAnimePanelHide(std::function<void()> callback) {
    ShowMask();
    mAnimeHideCallback = std::move(callback);
    engine::Animator* animator = mDialogAnimator.Get();
    if (!Runs(animator)) {
        OnAnimePanelHideCallback();
        return;
    }
    static const int hideHash = engine::Animator::StringToHash("hide");
    animator->SetTrigger(hideHash);
}

void DialogWindowBase::OnAnimePanelShowCallback() {
    HideMask();
    std::function<void()> callback = std::exchange(mAnimeShowCallback, nullptr);
    if (callback) callback();
}

void DialogWindowBase::OnAnimePanelHideCallback() {
    HideMask();
    std::function<void()> callback = std::exchange(mAnimeHideCallback, nullptr);
    if (callback) callback();
}

void DialogWindowBase::ShowMask() {
    if (engine::GameObject* mask = mDialogMask.Get()) mask->SetActive(true);
}

void DialogWindowBase::HideMask() {
    if (engine::GameObject* mask = mDialogMask.Get()) mask->SetActive(false);
}

void DialogWindowBase::HideAndClose() {
    OnAnimePanelHide([this] { CloseDialog(); });
}

void DialogWindowBase::CloseDialog() {
    if (UIManager* ui = UIManager::Current()) {
        // The same popup opens on one root in one scene and on another elsewhere: close it where it is.
        UIRootType root = UIRootType::Window;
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
    mAnimeShowCallback = nullptr;
    mAnimeHideCallback = nullptr;
    Window::OnDisable();
}

}  // namespace Kettlemoor
