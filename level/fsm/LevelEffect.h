#pragma once

#include <functional>

#include "engine/Object.h"
#include "framework/base/MonoBase.h"

namespace engine {
class SortingGroup;
}

/// A station's upgrade effect ("UpgradedEffect"); it shows nothing yet and ends at once.
class LevelEffect : public MonoBase {
    KM_COMPONENT(LevelEffect)

    virtual void Show(int order, std::function<void()> onShowEnded);

    engine::Ref<engine::SortingGroup> mSortingGroup;
    std::function<void()> mOnShowEffectEndCallback;

protected:
    void Awake() override;
};
