#pragma once

#include "level/fsm/LevelFsmBase.h"

/// Shows the goal summary and waits for it.
class LevelFsmGoalEnd : public LevelFsmBase {
public:
    using LevelFsmBase::LevelFsmBase;
    void OnEnter() override;
};
