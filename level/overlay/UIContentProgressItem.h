#pragma once
// A station's cooking progress bar over its progress anchor: a green bar while it cooks, a red one
// counting down while the food burns.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "level/overlay/CanvasItemPosFitter.h"

class UIContentProgressItem : public CanvasItemPosFitter {
    KM_COMPONENT(UIContentProgressItem)

    static constexpr const char* ItemName = "UIContentProgressItem";

    engine::Ref<engine::GameObject> ObjGreen;
    engine::Ref<engine::Image> ImgGreenFill;
    engine::Ref<engine::GameObject> ObjRed;
    engine::Ref<engine::Image> ImgRedFill;
    engine::Ref<engine::Animator> mAnimator;
    bool mIsShowBurnWarning = false;

    /// The red bar is up.
    bool IsRed() const;
    void SetIsRed(bool red);
    /// The fill of the bar that is up (0..1).
    void SetProgress(float value);

protected:
    void Start() override;
};
