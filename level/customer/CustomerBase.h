#pragma once

#include "level/customer/Role.h"

/// A role that walks in straight lines at its speed.
class CustomerBase : public Role {
public:
    engine::Vector3 mWalkBeginPos;
    engine::Vector3 mWalkEndPos;
    float mWalkDuration = 0.0f;

    void Update(float deltaTime) override { (void)deltaTime; }
    void Pause() override;
    void Resume() override;
    /// Advances the walk; on arrival (also for a walk of no length) the avatar stands at its end.
    bool Walking(float deltaTime) override;
    /// A straight walk from where the avatar stands; the caller resets WalkingTime.
    bool FindPath(const engine::Vector3& endPoint) override;
    bool FindPath(const Tile2&) override { return false; }
    bool FindPath(const std::vector<Tile2>&) override { return false; }
};
