#pragma once

#include "engine/Object.h"
#include "level/overlay/FollowTarget.h"

namespace engine {
class SortingGroup;
}

/// The glow over a customer while the cake holds its patience full.
class UIFullPatientEffect : public FollowTarget {
    KM_COMPONENT(UIFullPatientEffect)

    static constexpr const char* ItemName = "UIFullPatientEffect";

    engine::Ref<engine::SortingGroup> SortingGroupAgent;

    /// Draws one above the given order.
    void SetSortingOrder(int value);
    /// Stops following and goes back to the UI-item pool.
    void Recovery() override;
};
