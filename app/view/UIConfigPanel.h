/*
 * Gives the code of the config window typed access to the elements of its template. The class adds
 * only references and a type name to UIMonoBase; it declares no click handling or state of its
 * own. A field added here also has to be listed in the registration in the .cpp file.
 */
#pragma once

#include "app/localization/LocalizeSpriteHandler.h"
#include "app/localization/LocalizeStringHandler.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UIConfigPanel" for `UIConfig` (Window root); its elements are bound in the template.
class UIConfigPanel : public UIMonoBase {
    KM_COMPONENT(UIConfigPanel)
    static constexpr const char* TypeFullName = "UIConfigPanel";

    engine::Ref<engine::GameObject> ObjMask;
    engine::Ref<engine::Button> BtnConfig;
    engine::Ref<engine::Button> BtnBGM;
    engine::Ref<engine::Button> BtnSoundEffect;
    engine::Ref<engine::Button> BtnHome;
    // Refers to the whole object, not to one component on it, as does ObjCloseSoundEffect.
    engine::Ref<engine::GameObject> ObjCloseBGM;
    engine::Ref<engine::GameObject> ObjCloseSoundEffect;
    engine::Ref<engine::Transform> TransPanelRoot;
    engine::Ref<engine::Button> BtnClose;
    engine::Ref<engine::Button> BtnNo;
    engine::Ref<engine::Button> BtnYes;
    engine::Ref<engine::Animator> AnimatorController;
    // Localised through a sprite handler, while the Str fields go through string handlers.
    engine::Ref<LocalizeSpriteHandler> SPPause;
    engine::Ref<LocalizeStringHandler> StrTitle;
    engine::Ref<LocalizeStringHandler> StrInfo;
    engine::Ref<LocalizeStringHandler> StrYes;
    engine::Ref<LocalizeStringHandler> StrNo;
};
