#pragma once

#include "level/fsm/LevelFsmBase.h"

/// Counts the entry, makes the rule controller and opens the game and goal windows; waits for the goal.
class LevelFsmInit : public LevelFsmBase {
public:
    using LevelFsmBase::LevelFsmBase;
    using LevelFsmBase::OnUpdate;
    void OnEnter() override;
    void OnUpdate(float dt) override;

private:
    bool mHasController = false;
};
