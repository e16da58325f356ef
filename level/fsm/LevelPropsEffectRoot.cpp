/*
 * Gives the effect object a sorting group on waking, and on Show applies the order, runs the end
 * callback and returns the object to its pool, all within the one call. The caller's next state
 * may thus be entered before Show returns.
 */
#include "level/fsm/LevelPropsEffectRoot.h"

#include "app/resources/ResourcesManager.h"
#include "data/config/ConStr.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/twod/Renderer.h"

KM_REGISTER_COMPONENT(LevelPropsEffectRoot, MonoBase)

void LevelPropsEffectRoot::Awake() {
    MonoBase::Awake();
    mSortingGroup = GetComponent<engine::SortingGroup>();
    if (!mSortingGroup) mSortingGroup = gameObject()->AddComponent<engine::SortingGroup>();
}

void LevelPropsEffectRoot::Show(const std::vector<std::string>& effectNameList, int sortingOrder,
                                std::function<void()> onShowEffectEnd) {
    mOnShowEffectEndCallback = std::move(onShowEffectEnd);
    mEffectNameList = effectNameList;
    if (engine::SortingGroup* group = mSortingGroup.Get()) {
        group->sortingLayerName = "UI";
        group->sortingOrder = sortingOrder;
    }
    // The callback is moved out and the member cleared before the call, so it can't run twice.
    // Recycling comes last because the object is still in use until then.
    std::function<void()> callback = std::move(mOnShowEffectEndCallback);
    mOnShowEffectEndCallback = nullptr;
    if (callback) callback();
    mEffectNameList.clear();
    if (ResourcesManager* resources = ResourcesManager::Instance())
        resources->RecycleObj(FactoryType::CommonEffect, ConStr::Buff_EffectRoot, gameObject());
}
