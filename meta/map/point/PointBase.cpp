/*
 * Turns a point's height into a call to ShowPoint or Recycle, which derived points override to
 * borrow and return their item, and keeps the point subscribed to unlock events from Awake to
 * OnDestroy.
 */
#include "meta/map/point/PointBase.h"

#include "engine/TypeRegistry.h"
#include "framework/event/EventManager.h"

KM_REGISTER_COMPONENT(PointBase, engine::MonoBehaviour)

void PointBase::Awake() { EventManager::Instance()->AddListening<Kettlemoor::UnlockLevelsEvent>(this); }

void PointBase::OnDestroy() { EventManager::Instance()->RemoveListening<Kettlemoor::UnlockLevelsEvent>(this); }

float PointBase::LocalOffsetY() {
    engine::Transform* self = TransCached();
    float y = self->localPosition().y;
    engine::Transform* parent = self->parent();
    // A parent without a parent of its own adds nothing.
    if (parent && parent->parent()) y += parent->localPosition().y + parent->parent()->localPosition().y;
    return y;
}

void PointBase::OnEdgeChanged(float screenEdgeBottom, float screenEdgeTop, float parentOffsetY) {
    const float y = TransCached()->localPosition().y + parentOffsetY;
    constexpr float half = SIZE_DELTA_Y / 2.0f;
    // The point goes only when its whole span is outside: with the bottom edge at 0, y = -128
    // still shows and y = -129 recycles.
    if (y + half < screenEdgeBottom || screenEdgeTop < y - half)
        Recycle();
    else
        ShowPoint();
}

void PointBase::AdoptItem(MonoBase* item) {
    engine::Transform* t = item->TransCached();
    t->SetParent(TransCached(), false);
    t->SetLocalScale({1, 1, 1});
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalPosition({0, 0, 0});
}
