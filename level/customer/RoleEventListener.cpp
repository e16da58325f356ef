/*
 * Binds two animation events on Awake to handlers that each run a registered callback once. An
 * event with no callback waiting is ignored.
 */
#include "level/customer/RoleEventListener.h"

#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"

KM_REGISTER_COMPONENT(RoleEventListener, MonoBase)

void RoleEventListener::Awake() {
    MonoBase::Awake();
    engine::AnimationEvents::Register(this, "OnCheckOrderEnded", [this] { OnCheckOrderEnded(); });
    engine::AnimationEvents::Register(this, "OnCustomerHelloEnd", [this] { OnCustomerHelloEnd(); });
}

void RoleEventListener::OnCheckOrderEnded() {
    // Cleared before the call, so a callback that registers the next one keeps it.
    Action callback = std::move(mOnCheckOrderCallback);
    // A moved-from std::function may still hold a target, so it is emptied explicitly.
    mOnCheckOrderCallback = nullptr;
    if (callback) callback();
}

void RoleEventListener::OnCustomerHelloEnd() {
    Action callback = std::move(mOnCustomerHelloEndCallback);
    mOnCustomerHelloEndCallback = nullptr;
    if (callback) callback();
}
