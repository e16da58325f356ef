/*
 * Switches between a green and a red bar and fills whichever is up; placement over the target
 * comes from CanvasItemPosFitter.
 */
#include "level/overlay/UIContentProgressItem.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIContentProgressItem, CanvasItemPosFitter, ObjGreen, ImgGreenFill, ObjRed, ImgRedFill)

void UIContentProgressItem::Start() {
    CanvasItemPosFitter::Start();
    if (!mAnimator) mAnimator = GetComponent<engine::Animator>();
}

bool UIContentProgressItem::IsRed() const { return ObjRed && ObjRed->activeSelf(); }

void UIContentProgressItem::SetIsRed(bool red) {
    if (engine::GameObject* green = ObjGreen.Get()) green->SetActive(!red);
    if (engine::GameObject* redBar = ObjRed.Get()) redBar->SetActive(red);
    // A change of bar starts without a warning, even if red had passed half-way before.
    mIsShowBurnWarning = false;
}

void UIContentProgressItem::SetProgress(float value) {
    // Green wins while it is active and red is filled otherwise, so SetIsRed has to come before
    // SetProgress.
    if (ObjGreen && ObjGreen->activeSelf()) {
        if (engine::Image* fill = ImgGreenFill.Get()) fill->SetFillAmount(value);
        return;
    }
    if (!ObjRed) return;
    if (engine::Image* fill = ImgRedFill.Get()) fill->SetFillAmount(value);
    // Past half-way in red only the flag is set; nothing shows it.
    if (value >= 0.5f) mIsShowBurnWarning = true;
}
