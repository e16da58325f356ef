#pragma once

#include "level/fsm/LevelFsmRunning.h"

/// The level goes on with the extra customers or time of a used prop.
class LevelFsmExtra : public LevelFsmRunning {
public:
    using LevelFsmRunning::LevelFsmRunning;
    void OnEnter() override;
    void OnExit() override;
};
