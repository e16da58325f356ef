/*
 * Sends a pooled icon along a curved tween, then runs the registered callbacks and recycles the
 * object. StartFly stops an earlier flight and stores the duration before calling Fly, which reads
 * it; Fly leaves the finish to FlyEnd. The callback list serves one flight, since FlyEnd empties
 * it.
 */
#include "level/hud/GoalEffectItem.h"

#include <cmath>

#include "app/resources/ResourcesManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(GoalEffectItem, UIMonoBase, EffectName, Duration)

void GoalEffectItem::RegisterCallback(std::function<void()> callback) {
    if (callback) mCallback.push_back(std::move(callback));
}

void GoalEffectItem::Clear() {
    mFly.Kill();
    mFly = {};
    engine::Tween::KillByTarget(this);
    mCallback.clear();
}

void GoalEffectItem::StartFly(const engine::Vector3& from, const engine::Vector3& to, bool isShowAnime,
                              float duration) {
    mFly.Kill();
    engine::Tween::KillByTarget(this);
    Duration = duration;
    if (!isShowAnime) {
        Fly(from, to);
        return;
    }
    mFrom = from;
    mTo = to;
}

void GoalEffectItem::Fly(const engine::Vector3& from, const engine::Vector3& to) {
    std::vector<engine::Vector3> path = GetFlyPath(from, to);
    transform()->SetPosition(from);
    mFly = engine::Tween::Path(transform(), std::move(path), Duration, engine::PathType::CatmullRom, 10)
               .SetEase(engine::Ease::OutSine)
               .SetTarget(this)
               .OnComplete([this] { FlyEnd(); });
}

void GoalEffectItem::FlyEnd() {
    mFly = {};
    // The list is moved to a local first, so a callback that registers another one or calls Clear
    // does not change the vector being walked. Recycling waits until the callbacks are done.
    std::vector<std::function<void()>> callbacks = std::move(mCallback);
    mCallback.clear();
    for (auto& callback : callbacks) callback();
    if (ResourcesManager* resources = ResourcesManager::Instance()) resources->RecycleUIItem(EffectName, gameObject());
}

std::vector<engine::Vector3> GoalEffectItem::GetFlyPath(const engine::Vector3& from, const engine::Vector3& to) const {
    const float dx = std::fabs(to.x - from.x);
    const float dy = std::fabs(to.y - from.y);
    switch (CurGoalEffectType) {
        case GoalEffectEnum::GameMode:
            // The bend scales with the distance: from (0, 0) to (400, 200) the middle point is
            // (690, 70), and (810, 20) in the Goal case.
            return {{to.x + 0.5f * dx + 90, to.y - 0.5f * dy - 30, to.z}, to};
        case GoalEffectEnum::Goal:
            return {{to.x + 0.5f * dx + 210, to.y - 0.6f * dy - 60, to.z}, to};
        default:
            return {from, to};
    }
}
