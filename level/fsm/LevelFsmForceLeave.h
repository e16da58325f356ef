#pragma once

#include "level/fsm/LevelFsmBase.h"

class GameBehaviourController;

/// Sends the remaining customers away and waits until they have gone.
class LevelFsmForceLeave : public LevelFsmBase {
public:
    using LevelFsmBase::LevelFsmBase;
    using LevelFsmBase::OnUpdate;
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate(float dt) override;

    GameBehaviourController* mGameBehaviour = nullptr;
    /// Seconds of level time after which a wait still going is reported.
    static constexpr float kLongWait = 10.0f;

private:
    float mWaitTime = 0.0f;
};
