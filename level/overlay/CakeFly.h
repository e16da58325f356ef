#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/Object.h"
#include "framework/base/MonoBase.h"

namespace engine {
class SortingGroup;
}

/// The cake flying from the game window's cake button to a customer.
class CakeFly : public MonoBase {
    KM_COMPONENT(CakeFly)

    using Action = std::function<void()>;
    static constexpr const char* ItemName = "CakeFly";

    engine::Ref<engine::SortingGroup> SortingGroupAgent;
    Action mFlyEndCallback;
    float mDuration = 0.3f;
    float mDelayTime = 0.1f;

    /// Flies in mDuration; at the end the callback runs once and the item goes back mDelayTime later.
    void StartFly(const engine::Vector3& fromPos, const engine::Vector3& toPos);
    void RegisterFlyEndCallback(Action callback) { mFlyEndCallback = std::move(callback); }
};
