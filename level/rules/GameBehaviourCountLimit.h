#pragma once

#include "level/rules/GameBehaviourController.h"

/// A level limited by its number of customers.
class GameBehaviourCountLimit : public GameBehaviourController {
public:
    void OnGameInit(const LevelData* levelData, int levelId) override;
    void OnGameEnd() override;
    /// The customers leave angry.
    void ForceAllCustomerLeave() override;
};
