/*
 * Connects an effect to the POPButton beside it by registering press and release callbacks that
 * forward to virtual hooks. The returned ids are kept so that destruction removes just these two
 * callbacks.
 */
#include "app/widget/BtnTweenEffectBase.h"

namespace Kettlemoor {

KM_REGISTER_COMPONENT(BtnTweenEffectBase, UIMonoBase)

void BtnTweenEffectBase::Awake() {
    UIMonoBase::Awake();
    mPopBtn = GetComponent<POPButton>();
    // Without a POPButton both ids stay 0 and the hooks are not wired up.
    if (POPButton* button = mPopBtn.Get()) {
        // Through a handle: the button may outlive this effect.
        engine::Ref<BtnTweenEffectBase> self(this);
        mDownId = button->AddPressDownCallback([self] {
            if (BtnTweenEffectBase* effect = self.Get()) effect->OnPressDown();
        });
        mUpId = button->AddPressUpCallback([self] {
            if (BtnTweenEffectBase* effect = self.Get()) effect->OnPressUp();
        });
    }
}

void BtnTweenEffectBase::OnDestroy() {
    // The button may already be gone, in which case there is nothing to unregister.
    if (POPButton* button = mPopBtn.Get()) {
        button->RemovePressDownCallback(mDownId);
        button->RemovePressUpCallback(mUpId);
    }
    mPopBtn.Reset();
    UIMonoBase::OnDestroy();
}

}  // namespace Kettlemoor
