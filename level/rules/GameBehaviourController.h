#pragma once

#include <memory>

#include "engine/Math.h"
#include "level/rules/LevelResult.h"

/// The running level's rule controller; holds its score sheet.
class GameBehaviourController {
public:
    GameBehaviourController() : mLevelResult(std::make_unique<LevelResult>()) {}
    virtual ~GameBehaviourController() = default;

    LevelResult* GetLevelResult() const { return mLevelResult.get(); }
    /// Touches that reached no station.
    virtual void OnTouchBegan(const engine::Vector3&) {}
    virtual void OnTouchEnded(const engine::Vector3&) {}

    std::unique_ptr<LevelResult> mLevelResult;
};
