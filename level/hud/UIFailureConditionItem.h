#pragma once
// The HUD's failure-condition icon: burn, angry customer or garbage, or none.

#include "data/tables/ConfigEnums.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/ui/UIMonoBase.h"

class UIFailureConditionItem : public UIMonoBase {
    KM_COMPONENT(UIFailureConditionItem)

    engine::Ref<engine::GameObject> ObjBurn;
    engine::Ref<engine::GameObject> ObjCustomerAngry;
    engine::Ref<engine::GameObject> ObjGarbage;

    void Init(LevelTargetType type);
};
