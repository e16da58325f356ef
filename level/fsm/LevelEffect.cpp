/*
 * Sets an effect's sorting order, then ends it within the same Show call: the callback runs first
 * and the object is recycled after it. A caller must therefore have its own bookkeeping ready
 * before it calls Show.
 */
#include "level/fsm/LevelEffect.h"

#include "app/resources/ResourcesManager.h"
#include "data/config/ConStr.h"
#include "engine/TypeRegistry.h"
#include "engine/twod/Renderer.h"
#include "level/fsm/LevelPropEffect.h"

KM_REGISTER_COMPONENT(LevelEffect, MonoBase)
KM_REGISTER_COMPONENT(LevelPropEffect, LevelEffect)

void LevelEffect::Awake() {
    MonoBase::Awake();
    mSortingGroup = GetComponent<engine::SortingGroup>();
}

void LevelEffect::Show(int order, std::function<void()> onShowEnded) {
    if (engine::SortingGroup* group = mSortingGroup.Get()) group->sortingOrder = order;
    mOnShowEffectEndCallback = std::move(onShowEnded);
    // Nothing to show yet: the effect ends at once and goes back to its pool.
    std::function<void()> callback = std::move(mOnShowEffectEndCallback);
    // A moved-from std::function has an unspecified value, so the member is set to null before the
    // callback can run.
    mOnShowEffectEndCallback = nullptr;
    if (callback) callback();
    if (ResourcesManager* resources = ResourcesManager::Instance())
        resources->RecycleObj(FactoryType::CommonEffect, ConStr::ContentUpgradedEffect, gameObject());
}
