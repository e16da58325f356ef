/*
 * A pooled glow that follows its target until Recovery stops the loop and recycles it.
 */
#include "level/overlay/UIFullPatientEffect.h"

#include "app/resources/ResourcesManager.h"
#include "engine/TypeRegistry.h"
#include "engine/twod/Renderer.h"

KM_REGISTER_COMPONENT(UIFullPatientEffect, FollowTarget, SortingGroupAgent)

void UIFullPatientEffect::SetSortingOrder(int value) {
    if (engine::SortingGroup* group = SortingGroupAgent.Get()) group->sortingOrder = value + 1;
}

void UIFullPatientEffect::Recovery() {
    StopFollow();
    // With no target, a later Sync cannot move the pooled item.
    mTarget = nullptr;
    ResourcesManager::Instance()->RecycleUIItem(ItemName, gameObject());
}
