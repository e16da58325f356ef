/*
 * Moves an item to its target by a curved path, at once, after the intro animation or after a
 * delay, or by a straight line. Each start first stops whatever was still moving or waiting, while
 * registered callbacks are kept. Both kinds of flight end in FlyEnd, which runs the callbacks and
 * then hands the item back to the level manager.
 */
#include "level/hud/BillEffectItem.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "level/LevelManager.h"

KM_REGISTER_COMPONENT(BillEffectItem, UIMonoBase, EffectName, Duration, StartFlyPos)

void BillEffectItem::Awake() {
    UIItemBase::Awake();
    engine::AnimationEvents::Register(this, "OnAnimeEnd", [this] { OnAnimeEnd(); });
}

void BillEffectItem::RegisterCallback(std::function<void()> callback) {
    if (callback) mCallback.push_back(std::move(callback));
}

void BillEffectItem::StopFlight() {
    mFly.Kill();
    mFly = {};
    // The handle covers only the latest flight; killing by target also catches other tweens tied
    // to the item or its transform.
    engine::Tween::KillByTarget(this);
    engine::Tween::KillByTarget(transform());
    if (mDelay) StopCoroutine(mDelay);
    mDelay = {};
    mIsWaitingAnime = false;
}

void BillEffectItem::Clear() {
    StopFlight();
    mCallback.clear();
}

void BillEffectItem::StartFly(const engine::Vector3& from, const engine::Vector3& to, bool isShowAnime,
                              float duration) {
    // A tween left from an earlier flight would land and recycle the item under its new bill.
    StopFlight();
    Duration = duration;
    if (!isShowAnime) {
        Fly(from, to);
        return;
    }
    mFrom = from;
    mTo = to;
    mIsWaitingAnime = true;
}

void BillEffectItem::DelayFly(const engine::Vector3& from, const engine::Vector3& to, float delay, float) {
    StopFlight();
    // On an inactive item no flight starts, and the callbacks stay registered without being run.
    if (!gameObject()->activeInHierarchy()) return;
    mDelay = StartCoroutine(DelayFlyRoutine(from, to, delay));
}

// The points are taken by value because the coroutine outlives the call that started it;
// references could dangle after the wait.
engine::Routine BillEffectItem::DelayFlyRoutine(engine::Vector3 from, engine::Vector3 to, float delay) {
    co_await engine::WaitForSeconds(delay);
    mDelay = {};
    Duration = kDelayFlyDuration;
    Fly(from, to);
}

void BillEffectItem::FlyWithPos(const std::string& effectName, const engine::Vector3& to, float duration) {
    EffectName = effectName;
    Duration = duration;
    StopFlight();
    mFly = engine::Tween::Move(transform(), to, Duration)
               .SetEase(engine::Ease::OutSine)
               .SetTarget(this)
               .OnComplete([this] { FlyEnd(); });
}

void BillEffectItem::OnAnimeEnd() {
    // The animation event may also fire when no flight is waiting for it, and must not start one
    // then.
    if (!mIsWaitingAnime) return;
    mIsWaitingAnime = false;
    Fly(mFrom, mTo);
}

void BillEffectItem::Fly(const engine::Vector3& from, const engine::Vector3& to) {
    std::vector<engine::Vector3> path = GetFlyPath(from, to);
    transform()->SetPosition(from);
    mFly = engine::Tween::Path(transform(), std::move(path), Duration, engine::PathType::CatmullRom, 10)
               .SetEase(engine::Ease::OutSine)
               .SetTarget(this)
               .OnComplete([this] { FlyEnd(); });
}

void BillEffectItem::FlyEnd() {
    mFly = {};
    // Moved out first, so a callback that registers another or calls Clear does not change the
    // list being walked.
    std::vector<std::function<void()>> callbacks = std::move(mCallback);
    mCallback.clear();
    for (auto& callback : callbacks) callback();
    if (LevelManager* level = LevelManager::Instance()) level->RecycleBillEffect(this);
}

std::vector<engine::Vector3> BillEffectItem::GetFlyPath(const engine::Vector3& from, const engine::Vector3& to) const {
    // Distances are absolute, so the bends below keep their side whichever way the flight goes.
    const float dx = std::fabs(to.x - from.x);
    const float dy = std::fabs(to.y - from.y);
    switch (StartFlyPos) {
        case 0:
            // From (0, 0) to (200, 400), dx is 200 and dy 400: the middle point is (230, 200)
            // here, (250, 200) for seat 1 and (270, 140) for seat 2.
            return {{to.x + 30, to.y - 0.5f * dy, to.z}, to};
        case 1:
            return {{to.x + 50, to.y - 0.5f * dy, to.z}, to};
        case 2:
            return {{to.x + 0.5f * dx - 30, to.y - 0.5f * dy - 60, to.z}, to};
        default:
            engine::Log::Info("GetFlyPath 3!!!!!!");
            // Any other seat, -1 included, gets two middle points: the same flight goes through
            // (-90, 100) and (55, 268), swinging out to the left first.
            return {{from.x - 90, from.y + 0.25f * dy, to.z}, {to.x - 0.5f * (dx + 90), to.y - 0.33f * dy, to.z}, to};
    }
}
