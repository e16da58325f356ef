#pragma once

#include "app/fsm/GameFsmState.h"
#include "app/fsm/IFsm.h"

class GameFsmManager;

/// Base of the game's states: knows its machine and the state value it stands for; does nothing itself.
class GameFsmBase : public IFsm {
public:
    GameFsmBase(GameFsmManager* fsmManager, GameFsmState fsmState) : mFsmManager(fsmManager), mFsmState(fsmState) {}

    GameFsmState FsmState() const { return mFsmState; }

    void OnEnter() override {}
    void OnExit() override {}
    void OnUpdate() override {}

protected:
    GameFsmManager* mFsmManager;

private:
    GameFsmState mFsmState;
};
