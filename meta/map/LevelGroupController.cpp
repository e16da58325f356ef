/*
 * Passes the visible vertical band on to the level, key and upgrade points of one map group, along
 * with the height offset of the root each list belongs to.
 */
#include "meta/map/LevelGroupController.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(LevelGroupController, engine::MonoBehaviour, LevelRoot, LevelPointList, KeyRoot, KeyPointList,
                      UpgradeRoot, UpgradePointList)

namespace {

template <class T>
void PassBand(const std::vector<engine::Ref<T>>& points, float bottom, float top, float offset) {
    for (const engine::Ref<T>& p : points)
        if (T* point = p.Get()) point->OnEdgeChanged(bottom, top, offset);
}

}  // namespace

void LevelGroupController::OnEdgeChanged(float screenEdgeBottom, float screenEdgeTop) {
    const float g = TransCached()->localPosition().y;
    // Adds the group's and the root's local heights: a group at 1200 with a root at 300 gives
    // 1500. A missing root gives 0, without the group's height.
    auto offset = [g](const engine::Ref<engine::Transform>& root) { return root ? g + root->localPosition().y : 0.0f; };
    PassBand(LevelPointList, screenEdgeBottom, screenEdgeTop, offset(LevelRoot));
    PassBand(KeyPointList, screenEdgeBottom, screenEdgeTop, offset(KeyRoot));
    PassBand(UpgradePointList, screenEdgeBottom, screenEdgeTop, offset(UpgradeRoot));
}
