#pragma once
// The stock display of the extra-chance dialog: the count in stock, or the add sign when there is none.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMonoBase.h"

class UIExtraChancePropItem : public UIMonoBase {
    KM_COMPONENT(UIExtraChancePropItem)
    static constexpr const char* TypeFullName = "UIExtraChancePropItem";

    engine::Ref<engine::GameObject> ObjRemainCount;
    engine::Ref<engine::Text> TxtRemainCount;
    engine::Ref<engine::GameObject> ObjAdd;

    void RefreshState(int propCount);
};
