#pragma once
// The show and hide steps of a dialog, apart from any window: the input mask, the animator's "show" and
// "hide", and the one kept callback of each. DialogWindow runs a whole window through it; a dialog that
// lives inside another window's view (the upgrade window's level-up dialog) holds one of its own.

#include <functional>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"

namespace Kettlemoor {

class DialogFlow {
public:
    /// The input mask and animator; either may be missing (no mask to switch, ends at once).
    void Bind(engine::GameObject* mask, engine::Animator* animator);

    /// Mask on, animator integer "show" = showValue; the callback runs once when the show clip ends.
    /// Without a running animator the end is now.
    void Show(std::function<void()> callback, int showValue = 1);
    /// Mask on, trigger "hide"; the callback runs once when the hide clip ends (now without an animator).
    void Hide(std::function<void()> callback);
    /// The end of the show clip: mask off, then the kept callback (once).
    void ShowEnded();
    /// The end of the hide clip: mask off, then the kept callback (once).
    void HideEnded();
    void ShowMask();
    void HideMask();
    /// Forgets both kept callbacks (a hidden dialog has no clip ending for them).
    void Forget();

private:
    engine::Ref<engine::GameObject> mMask;
    engine::Ref<engine::Animator> mAnimator;
    std::function<void()> mShowCallback;
    std::function<void()> mHideCallback;
};

}  // namespace Kettlemoor
