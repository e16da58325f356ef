/*
 * Follow places the object at once, then a coroutine calls Sync every Period seconds, or each
 * frame when Period is 0 or less.
 */
#include "level/overlay/FollowTarget.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(FollowTarget, MonoBase, Period)

void FollowTarget::Follow(engine::Transform* target, const engine::Vector3& offset) {
    mTarget = target;
    mOffset = offset;
    mTmpPos = engine::Vector3();
    Sync();
    // Ends an earlier loop, so a second Follow does not leave two running.
    StopFollow();
    // An inactive object is placed once but gets no loop.
    if (gameObject()->activeInHierarchy()) mCoroutine = StartCoroutine(FollowLoop());
}

void FollowTarget::Sync() {
    engine::Transform* target = mTarget.Get();
    if (!target) return;
    const engine::Vector3 pos = target->position();
    const engine::Vector3 d = pos - mTmpPos;
    // Squared distance: moves under 0.00001 units are skipped.
    if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) return;
    mTmpPos = pos;
    transform()->SetPosition(mTmpPos + mOffset);
}

void FollowTarget::StopFollow() {
    if (mCoroutine) StopCoroutine(mCoroutine);
    mCoroutine = {};
}

engine::Routine FollowTarget::FollowLoop() {
    while (mIsRunning) {
        Sync();
        if (Period <= 0.0f)
            co_await engine::WaitForNextFrame();
        else
            co_await engine::WaitForSeconds(Period);
    }
}
