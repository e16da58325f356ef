/*
 * Runs a dialog's show and hide steps. Show and Hide raise the mask, keep the callback and drive
 * the animator; ShowEnded and HideEnded, called when a clip ends, lower the mask and run what was
 * kept. When the animator cannot run, Show and Hide call the matching end themselves before
 * returning.
 */
#include "app/window/DialogFlow.h"

#include <utility>

namespace Kettlemoor {

namespace {

bool Runs(engine::Animator* animator) {
    return animator && animator->isActiveAndEnabled() && animator->isInitialized();
}

}  // namespace

void DialogFlow::Bind(engine::GameObject* mask, engine::Animator* animator) {
    mMask = mask;
    mAnimator = animator;
}

void DialogFlow::Show(std::function<void()> callback, int showValue) {
    ShowMask();
    // Kept before the animator check because ShowEnded takes it from here; a second Show before
    // the end replaces the first callback, which then never runs.
    mShowCallback = std::move(callback);
    engine::Animator* animator = mAnimator.Get();
    if (!Runs(animator)) {
        ShowEnded();
        return;
    }
    static const int showHash = engine::Animator::StringToHash("show");
    animator->SetInteger(showHash, showValue);
}

void DialogFlow::Hide(std::function<void()> callback) {
    ShowMask();
    mHideCallback = std::move(callback);
    engine::Animator* animator = mAnimator.Get();
    if (!Runs(animator)) {
        HideEnded();
        return;
    }
    static const int hideHash = engine::Animator::StringToHash("hide");
    animator->SetTrigger(hideHash);
}

void DialogFlow::ShowEnded() {
    HideMask();
    // Emptied before the call, so a repeated end finds nothing and a callback that calls Show
    // again does not lose its new callback.
    std::function<void()> callback = std::exchange(mShowCallback, nullptr);
    if (callback) callback();
}

void DialogFlow::HideEnded() {
    HideMask();
    std::function<void()> callback = std::exchange(mHideCallback, nullptr);
    if (callback) callback();
}

void DialogFlow::ShowMask() {
    if (engine::GameObject* mask = mMask.Get()) mask->SetActive(true);
}

void DialogFlow::HideMask() {
    if (engine::GameObject* mask = mMask.Get()) mask->SetActive(false);
}

void DialogFlow::Forget() {
    mShowCallback = nullptr;
    mHideCallback = nullptr;
}

}  // namespace Kettlemoor
