#pragma once
// 2D colliders for touch hit tests: shapes in the transform's x/y plane, placed, rotated and scaled by it.
//
// Box and polygon shapes follow the full transform (a rotated or unevenly scaled box is tested exactly);
// a circle stays round, its radius scaled by the larger of |lossyScale.x| and |lossyScale.y|.
// A point on the edge counts as inside.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Collider2D : public Behaviour {
    KM_COMPONENT(Collider2D)
    ~Collider2D() override;

    Vector2 offset{0, 0};
    bool isTrigger = false;

    /// World-space box around the shape (z = the transform's z, no depth).
    virtual Bounds bounds() const = 0;
    /// True when the world point lies inside the shape (whether or not the collider is enabled).
    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;

protected:
    Collider2D();
};

class BoxCollider2D : public Collider2D {
    KM_COMPONENT(BoxCollider2D)
    BoxCollider2D() = default;
    Vector2 size{1, 1};
    Bounds bounds() const override;
    bool OverlapPoint(Vector2 worldPoint) const override;
};

class CircleCollider2D : public Collider2D {
    KM_COMPONENT(CircleCollider2D)
    CircleCollider2D() = default;
    float radius = 0.5f;
    Bounds bounds() const override;
    bool OverlapPoint(Vector2 worldPoint) const override;
    /// World centre and radius after the transform.
    Vector2 WorldCenter() const;
    float WorldRadius() const;
};

/// One or more closed paths (concave allowed); a point is inside by the even-odd rule over all paths.
class PolygonCollider2D : public Collider2D {
    KM_COMPONENT(PolygonCollider2D)
    PolygonCollider2D() = default;
    /// The first path, in local units.
    std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    /// Further paths (holes or separate parts).
    std::vector<std::vector<Vector2>> extraPaths;

    int pathCount() const { return 1 + static_cast<int>(extraPaths.size()); }
    std::vector<Vector2> GetPath(int index) const;
    void SetPath(int index, std::vector<Vector2> path);
    Bounds bounds() const override;
    bool OverlapPoint(Vector2 worldPoint) const override;
};

/// Point queries over every enabled collider active in the hierarchy.
class Physics2D {
public:
    static constexpr int AllLayers = -1;
    /// The first collider (in creation order) containing the point, or null.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
    /// Every collider containing the point, in creation order.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers);
};

}  // namespace engine
