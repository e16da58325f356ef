#pragma once

#include "level/fsm/LevelFsmBase.h"

/// Closes every open bill and waits until the last one has landed.
class LevelFsmCheckout : public LevelFsmBase {
public:
    using LevelFsmBase::LevelFsmBase;
    using LevelFsmBase::OnUpdate;
    void OnEnter() override;
    void OnUpdate(float dt) override;

private:
    float mWaitTime = 0.0f;
};
