#pragma once
// Base of the press effects of a button: finds the POPButton on its own object and hears its presses.

#include "app/widget/POPButton.h"
#include "engine/Object.h"
#include "framework/ui/UIMonoBase.h"

namespace Kettlemoor {

class BtnTweenEffectBase : public UIMonoBase {
    KM_COMPONENT(BtnTweenEffectBase)

protected:
    BtnTweenEffectBase() = default;
    void Awake() override;
    void OnDestroy() override;

    virtual void OnPressDownBefore() {}
    virtual void OnPressDown() {}
    virtual void OnPressUp() {}
    virtual void OnPressUpAfter() {}

    engine::Ref<POPButton> mPopBtn;

private:
    POPButton::CallbackId mDownId = 0;
    POPButton::CallbackId mUpId = 0;
};

}  // namespace Kettlemoor
