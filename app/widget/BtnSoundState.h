#pragma once
// An on/off switch of the settings tab (music, sound): a button that flips the state, shows it and
// tells its owner.

#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"

namespace Kettlemoor {

class BtnSoundState : public engine::MonoBehaviour {
    KM_COMPONENT(BtnSoundState)
    BtnSoundState() = default;

    engine::Ref<engine::Button> BtnSound;
    engine::Ref<engine::GameObject> ObjStateOn;
    engine::Ref<engine::GameObject> ObjStateOff;

    /// Sets and shows the state (no callback).
    void Init(bool isOn);
    void RegisterClickCallback(std::function<void(bool)> callback) { mClickCallback = std::move(callback); }
    void UnRegisterClickCallback() { mClickCallback = nullptr; }
    bool IsOn() const { return mIsOn; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
    void ShowState();

    bool mIsOn = false;
    std::function<void(bool)> mClickCallback;
};

}  // namespace Kettlemoor
