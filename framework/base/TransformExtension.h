#pragma once
// Small operations on a transform, used when a pooled object is placed under a new parent.

#include "engine/Transform.h"

class TransformExtension {
public:
    TransformExtension() = delete;

    /// Re-parents keeping the world placement; with resetMat, then unit local scale, zero local Euler
    /// angles and zero local position. Nothing for a null transform.
    static void ChangeParent(engine::Transform* t, engine::Transform* parent, bool resetMat);
    /// Unit local scale, identity local rotation, zero local position. Nothing for a null transform.
    static void Reset(engine::Transform* t);
    /// Local z to 0, keeping local x and y. Nothing for a null transform.
    static void ResetPositionZ(engine::Transform* t);
    /// World y to `y`, keeping world x and z. Expects a transform.
    static void SetPositionY(engine::Transform* t, float y);
};
