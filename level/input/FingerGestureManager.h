#pragma once

#include "engine/input/GestureRecognizer.h"
#include "framework/base/MonoBase.h"
#include "level/input/FingerState.h"

/// Turns the scene's gesture recogniser into the touch events of the event bus, one finger-up per
/// finger-down.
class FingerGestureManager : public MonoBase {
    KM_COMPONENT(FingerGestureManager)

    FingerState mCurFingerState = FingerState::None;
    /// The recogniser bound in the scene; the first one on this object when unset.
    engine::Ref<engine::GestureRecognizer> Recognizer;

    void OnFingerDown(const engine::Gesture& gesture);
    void OnFingerUp(const engine::Gesture& gesture);
    void OnFingerMove(const engine::Gesture& gesture);
    void OnTap(const engine::Gesture& gesture);
    void OnDrag(const engine::Gesture& gesture);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Bind(engine::GestureRecognizer* recognizer);
};
