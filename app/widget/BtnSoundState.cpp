/*
 * Turns button clicks into a boolean state, shows it by activating one of two objects, and passes
 * the new value to a single registered callback. Init follows the same display path but stays
 * silent.
 */
#include "app/widget/BtnSoundState.h"

namespace Kettlemoor {

KM_REGISTER_COMPONENT(BtnSoundState, engine::MonoBehaviour, BtnSound, ObjStateOn, ObjStateOff)

void BtnSoundState::Awake() {
    if (engine::Button* button = BtnSound.Get()) {
        // The listener holds a handle rather than a raw pointer, so a click after this component
        // is gone does nothing.
        engine::Ref<BtnSoundState> self(this);
        button->onClick().AddListener([self] {
            if (BtnSoundState* state = self.Get()) state->OnClick();
        });
    }
}

void BtnSoundState::OnDestroy() {
    if (engine::Button* button = BtnSound.Get()) button->onClick().RemoveAllListeners();
}

void BtnSoundState::Init(bool isOn) {
    mIsOn = isOn;
    ShowState();
}

void BtnSoundState::ShowState() {
    if (engine::GameObject* on = ObjStateOn.Get()) on->SetActive(mIsOn);
    if (engine::GameObject* off = ObjStateOff.Get()) off->SetActive(!mIsOn);
}

void BtnSoundState::OnClick() {
    mIsOn = !mIsOn;
    // Display comes before the callback, so the owner is called with the new state already on
    // screen.
    ShowState();
    if (mClickCallback) mClickCallback(mIsOn);
}

}  // namespace Kettlemoor
