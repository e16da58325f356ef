#pragma once

#include "level/fsm/LevelFsmBase.h"

class GameBehaviourController;

/// The level is played: windows, stations and the combo clock tick, and the end is watched for.
class LevelFsmRunning : public LevelFsmBase {
public:
    using LevelFsmBase::LevelFsmBase;
    using LevelFsmBase::OnUpdate;
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate(float dt) override;

    GameBehaviourController* mGameBehaviour = nullptr;

protected:
    /// Raised when a running state is left: the game window credits the delayed combo coins.
    static void RaiseAddDelayComboCoin();
};
