/*
 * Init switches each of the three icons on or off by comparing it with the given type, so a
 * repeated call leaves no earlier icon showing.
 */
#include "level/hud/UIFailureConditionItem.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIFailureConditionItem, UIMonoBase, ObjBurn, ObjCustomerAngry, ObjGarbage)

void UIFailureConditionItem::Init(LevelTargetType type) {
    if (engine::GameObject* go = ObjBurn.Get()) go->SetActive(type == LevelTargetType::NoBurn);
    if (engine::GameObject* go = ObjCustomerAngry.Get()) go->SetActive(type == LevelTargetType::AllHappy);
    if (engine::GameObject* go = ObjGarbage.Get()) go->SetActive(type == LevelTargetType::NoGarbage);
}
