#pragma once

#include "level/fsm/LevelFsmBase.h"

/// The customers or the time ran out: offers an extra chance when the goal still needs one.
class LevelFsmCheckExtra : public LevelFsmBase {
public:
    using LevelFsmBase::LevelFsmBase;
    using LevelFsmBase::OnUpdate;
    void OnEnter() override;
    void OnUpdate(float dt) override;

private:
    bool mHasController = false;
};
