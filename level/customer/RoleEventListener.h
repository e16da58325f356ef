#pragma once

#include <functional>

#include "framework/base/MonoBase.h"

/// Relays the end events of an avatar's clips to one-shot callbacks. Sits on the animator's object.
class RoleEventListener : public MonoBase {
    KM_COMPONENT(RoleEventListener)

    using Action = std::function<void()>;
    Action mOnCheckOrderCallback;
    Action mOnCustomerHelloEndCallback;

    /// End of the check-order clip: runs the callback once.
    void OnCheckOrderEnded();
    /// End of the hello clip: runs the callback once.
    void OnCustomerHelloEnd();
    void RegisterCheckOrderCallback(Action callback) { mOnCheckOrderCallback = std::move(callback); }
    void RegisterCustomerHelloEndCallback(Action callback) { mOnCustomerHelloEndCallback = std::move(callback); }

protected:
    void Awake() override;
};
