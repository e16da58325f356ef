#pragma once

#include <vector>

#include "level/customer/RoleRender.h"

namespace engine {
class Renderer;
}

/// A customer's avatar: its skeleton's renderers take the stage depth, plus 20 walking and 30 otherwise.
class CustomerRender : public RoleRender {
    KM_COMPONENT(CustomerRender)

    static constexpr int WALK_ORDER_OFFSET = 20;
    static constexpr int SIT_ORDER_OFFSET = 30;

    /// Anchor of the customer's bubbles and bills, above the head.
    engine::Ref<engine::Transform> OrderPos;
    /// Last value given to the "patience" parameter.
    float mPatience = 0.0f;
    std::vector<engine::Ref<engine::Renderer>> mRenderList;

    void SetSortingOrder(int value) override;
    void Walk(WalkDirection dir) override;
    void Sit() override;
    /// Maps a patience stage to the face value, as the customer does (nothing calls it).
    void OnEmotionChanged(int curPatienceStage, bool forceNormal);

    /// The face value of a stage: 0.6 normal (or forced), 0.3 upset, 0 angry, 1 happy and smiling.
    static float EmotionValue(int curPatienceStage, bool forceNormal);

protected:
    void Start() override;

private:
    void ApplySortingOrder();
};
