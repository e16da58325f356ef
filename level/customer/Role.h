#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "level/stage/Tile2.h"

class RoleRender;

/// Something that walks on the stage with an avatar.
class Role {
public:
    virtual ~Role() = default;

    /// The avatar; none until it is loaded and again after the role has left.
    engine::Ref<RoleRender> RoleRenderAgent;
    /// Seconds into the current walk.
    float WalkingTime = 0.0f;

    /// Tiles per second.
    virtual float Speed() const { return 0.0f; }
    /// Sets the avatar's depth order.
    virtual void SetSortingOrder(int value);
    virtual void Update(float deltaTime) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    /// One step of the current walk; true on arrival.
    virtual bool Walking(float deltaTime) {
        (void)deltaTime;
        return false;
    }
    virtual bool FindPath(const engine::Vector3& endPoint) = 0;
    virtual bool FindPath(const Tile2& endPoint) = 0;
    virtual bool FindPath(const std::vector<Tile2>& path) = 0;

    /// The avatar's world position; zero without avatar.
    engine::Vector3 Pos() const;
    /// Places the avatar and gives it the depth of the stage row it stands on.
    void SetPos(const engine::Vector3& position);
    /// Faces the avatar towards pos, walking, and places it there.
    void WalkTo(const engine::Vector3& pos);
};
