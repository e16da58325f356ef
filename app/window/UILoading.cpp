/*
 * Shows the loading screen with its progress bar and closes it again. OnShow resets the bar, then
 * sets the animator and the text. Show-end and hide-end callbacks run inside the call that hands
 * them over, without waiting for a clip, and the hide path then closes the window on the Loading
 * root.
 */
#include "app/window/UILoading.h"

#include <utility>

#include "app/localization/LocalizeStringHandler.h"
#include "app/ui/UIManager.h"
#include "engine/anim/Animator.h"
#include "framework/event/EventManager.h"
#include "framework/ui/ConStrUI.h"

void UILoading::Awake(const WindowParams& paramList) {
    Window::Awake(paramList);
    if (!mMainPanel && ObjPanel) mMainPanel = ObjPanel->GetComponent<UILoadingPanel>();
    // ShowPanel uses this hash, so Awake must come before OnShow.
    mHashId_AnimeShow = engine::Animator::StringToHash("show");
}

void UILoading::OnShow(const WindowParams& paramList) {
    Window::OnShow(paramList);
    EventManager::Instance()->AddListening<Kettlemoor::UILoadingAnimeShowEvent>(this);
    SetLoadingProgress(0);
    ShowPanel();
    InitLocalize();
}

void UILoading::OnDisable() {
    Window::OnDisable();
    mShowEndCallback = nullptr;
    mHideEndCallback = nullptr;
    EventManager::Instance()->RemoveListening<Kettlemoor::UILoadingAnimeShowEvent>(this);
}

void UILoading::SetLoadingProgress(float progressValue) {
    mProgress = progressValue;
    UILoadingPanel* panel = mMainPanel.Get();
    engine::Transform* bar = panel ? panel->TransBar.Get() : nullptr;
    // Progress 0 puts the bar at -mBarDis, 0.25 at -0.75 * mBarDis and 1 at 0. The value is not
    // clamped, so 1.2 would put it at 0.2 * mBarDis.
    if (bar) bar->SetLocalPosition(engine::Vector3((progressValue - 1) * mBarDis, 0, 0));
}

void UILoading::RegisterShowEndCallback(std::function<void()> callback) {
    mShowEndCallback = std::move(callback);
    OnShowEnd();
}

void UILoading::OnShowEnd() {
    // Taken out first: the callback may register the next one.
    std::function<void()> callback = std::move(mShowEndCallback);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly; doing so
    // after the call would wipe a callback registered during it.
    mShowEndCallback = nullptr;
    if (callback) callback();
}

void UILoading::ShowHideEffect(std::function<void()> onPostFinishedCallback) {
    mHideEndCallback = std::move(onPostFinishedCallback);
    OnHideEnd();
}

void UILoading::HidePanel() { OnHideEnd(); }

void UILoading::OnHideEnd() {
    std::function<void()> callback = std::move(mHideEndCallback);
    mHideEndCallback = nullptr;
    // Runs before the window is closed; the closing follows whether or not a callback was kept.
    if (callback) callback();
    if (UIManager* ui = UIManager::Current()) ui->CloseWindow(UIRootType::Loading, this, true, false);
}

// The end of the show clip changes nothing here, since RegisterShowEndCallback runs its callback
// at once.
void UILoading::OnNotify(Kettlemoor::UILoadingAnimeShowEvent&) {}

void UILoading::ShowPanel() {
    UILoadingPanel* panel = mMainPanel.Get();
    if (engine::Animator* animator = panel ? panel->AnimatorController.Get() : nullptr)
        animator->SetInteger(mHashId_AnimeShow, 1);
}

void UILoading::InitLocalize() {
    UILoadingPanel* panel = mMainPanel.Get();
    if (LocalizeStringHandler* text = panel ? panel->StrLoading.Get() : nullptr) text->SetText("key_loading");
}
