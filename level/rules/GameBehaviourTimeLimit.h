#pragma once

#include "level/rules/GameBehaviourController.h"

/// A level limited by time.
class GameBehaviourTimeLimit : public GameBehaviourController {
public:
    void OnGameInit(const LevelData* levelData, int levelId) override;
    void OnGameEnd() override;
    /// The customers leave without anger.
    void ForceAllCustomerLeave() override;

    int mLevelTimeLimit = 0;
};
