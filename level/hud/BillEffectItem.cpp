#include "level/hud/BillEffectItem.h"

#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "level/LevelManager.h"

KM_REGISTER_COMPONENT(BillEffectItem, UIMonoBase, EffectName, StartFlyPos)

void BillEffectItem::StartFly(const engine::Vector3& from, const engine::Vector3& to, bool isLike, float time) {
    (void)isLike;
    DelayFly(from, to, 0.0f, time);
}

void BillEffectItem::DelayFly(const engine::Vector3& from, const engine::Vector3& to, float delay, float time) {
    mFly.Kill();
    transform()->SetPosition(from);
    mFly = engine::Tween::Move(transform(), to, time).SetDelay(delay).SetTarget(this).OnComplete([this] { Land(); });
}

void BillEffectItem::Land() {
    mFly = {};
    std::function<void()> onLanded = std::move(mOnLanded);
    mOnLanded = nullptr;
    if (onLanded) onLanded();
    if (LevelManager* level = LevelManager::Instance()) level->RecycleBillEffect(this);
}

void BillEffectItem::Clear() {
    mFly.Kill();
    mFly = {};
    engine::Tween::KillByTarget(this);
    mOnLanded = nullptr;
}
