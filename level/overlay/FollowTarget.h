/*
 * Polls a target's position and copies it, plus an offset, to the object; subclasses add their own
 * Recovery.
 */
#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "framework/base/MonoBase.h"

/// Keeps the object over a moving target, checking every Period seconds.
class FollowTarget : public MonoBase {
    KM_COMPONENT(FollowTarget)

    float Period = 1.0f;
    engine::Ref<engine::Transform> mTarget;
    engine::Vector3 mOffset;
    // The target position last applied, without the offset; Sync compares against it.
    engine::Vector3 mTmpPos;
    bool mIsRunning = true;

    void Follow(engine::Transform* target, const engine::Vector3& offset);
    void Sync();
    virtual void Recovery() {}

protected:
    void StopFollow();

private:
    engine::Routine FollowLoop();
    engine::Coroutine mCoroutine;
};
