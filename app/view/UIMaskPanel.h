#pragma once

#include "engine/GameObject.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UIMaskPanel" for `UIMask` (Mask root); its elements are bound in the template.
class UIMaskPanel : public UIMonoBase {
    KM_COMPONENT(UIMaskPanel)
    static constexpr const char* TypeFullName = "UIMaskPanel";

    engine::Ref<engine::GameObject> ObjMask;
};
