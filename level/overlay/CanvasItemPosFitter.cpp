/*
 * Puts a UI item at a target's position plus an offset, once in FixPos and again on each
 * ScreenResizeEvent until destruction.
 */
#include "level/overlay/CanvasItemPosFitter.h"

#include "engine/TypeRegistry.h"
#include "framework/base/TransformExtension.h"
#include "framework/event/EventManager.h"

KM_REGISTER_COMPONENT(CanvasItemPosFitter, UIMonoBase)

void CanvasItemPosFitter::FixPos(engine::Transform* target, const engine::Vector3& offset) {
    mTarget = target;
    mOffset = offset;
    // Removing first keeps one subscription when FixPos is called again.
    EventManager::Instance()->RemoveListening<Kettlemoor::ScreenResizeEvent>(this);
    EventManager::Instance()->AddListening<Kettlemoor::ScreenResizeEvent>(this);
    Place();
}

void CanvasItemPosFitter::OnNotify(Kettlemoor::ScreenResizeEvent&) { Place(); }

void CanvasItemPosFitter::Place() {
    engine::Transform* target = mTarget.Get();
    // A target that is gone leaves the item where it last stood.
    if (!target) return;
    transform()->SetPosition(target->position() + mOffset);
    TransformExtension::ResetPositionZ(transform());
}

void CanvasItemPosFitter::OnDestroy() {
    mTarget = nullptr;
    EventManager::Instance()->RemoveListening<Kettlemoor::ScreenResizeEvent>(this);
    UIMonoBase::OnDestroy();
}
