#pragma once

#include "level/fsm/LevelFsmBase.h"

/// Shows the props taken for the level, then starts it.
class LevelFsmPropsEffect : public LevelFsmBase {
public:
    using LevelFsmBase::LevelFsmBase;
    void OnEnter() override;

private:
    void Finish();
};
