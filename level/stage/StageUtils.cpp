/*
 * Moves a point off the stage sideways, keeping its y and z.
 */
#include "level/stage/StageUtils.h"

#include "level/stage/StageManager.h"

namespace Utils {

engine::Vector3 FixScreenEdge(const engine::Vector3& pos) {
    const StageManager* stage = StageManager::Current();
    const float right = stage ? stage->GetMaxScreenEdgeRight() : 0.0f;
    const float left = stage ? stage->GetMaxScreenEdgeLeft() : 0.0f;
    // An x of exactly 0 goes left; without a stage both edges are 0.
    if (pos.x > 0) return {right + static_cast<float>(CUSTOMER_WIDTH), pos.y, pos.z};
    return {left - static_cast<float>(CUSTOMER_WIDTH), pos.y, pos.z};
}

}  // namespace Utils
