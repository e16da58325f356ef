#pragma once

#include "level/fsm/LevelFsmRunning.h"

/// The level goes on after a try-again prop undid the fired failure condition.
class LevelFsmRevive : public LevelFsmRunning {
public:
    using LevelFsmRunning::LevelFsmRunning;
    void OnEnter() override;
    void OnExit() override;
};
