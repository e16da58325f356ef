#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "framework/base/MonoBase.h"

namespace engine {
class GameObject;
class SortingGroup;
}  // namespace engine

/// The effects of the props taken for a level ("Buff_EffectRoot"); it shows nothing yet and ends at once.
class LevelPropsEffectRoot : public MonoBase {
    KM_COMPONENT(LevelPropsEffectRoot)

    void Show(const std::vector<std::string>& effectNameList, int sortingOrder, std::function<void()> onShowEffectEnd);

    std::function<void()> mOnShowEffectEndCallback;
    engine::Ref<engine::SortingGroup> mSortingGroup;
    std::vector<std::string> mEffectNameList;
    std::map<std::string, engine::Ref<engine::GameObject>> mDicEffect;

protected:
    void Awake() override;
};
