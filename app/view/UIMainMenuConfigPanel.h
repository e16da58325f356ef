#pragma once

#include "app/view/LateComponents.h"
#include "app/widget/BtnSoundState.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UIMainMenuConfigPanel" for `UIMainMenuConfig` (Window root); its elements are bound in the template.
class UIMainMenuConfigPanel : public UIMonoBase {
    KM_COMPONENT(UIMainMenuConfigPanel)
    static constexpr const char* TypeFullName = "UIMainMenuConfigPanel";

    LateRef<SoundSlider> Slider_BGM;
    LateRef<SoundSlider> Slider_SoundEffect;
    engine::Ref<Kettlemoor::BtnSoundState> BtnState_BGM;
    engine::Ref<Kettlemoor::BtnSoundState> BtnState_SoundEffect;
};
