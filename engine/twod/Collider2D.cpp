/*
 * Keeps a list of living colliders, filled by the base constructor and emptied by its destructor,
 * and answers point queries by walking it in creation order. A query skips colliders that are
 * destroyed, disabled, inactive or outside the layer mask, then asks the shape itself. Box and
 * polygon carry the world point into local space and take off the offset, so rotation and uneven
 * scale need no extra care there. The circle compares distances in world space instead, because
 * its radius does not follow an uneven scale.
 */
#include "engine/twod/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

namespace engine {

namespace {
// Each entry keeps a handle too: a destroyed collider2d reads null at once, before its memory goes.
struct Entry {
    Collider2D* object;
    Ref<Collider2D> handle;
};
std::vector<Entry>& Registry() {
    // Built on first use, so a collider made during static initialisation elsewhere still finds a
    // constructed list.
    static std::vector<Entry> colliders;
    return colliders;
}

Vector2 LocalPoint(const Transform* t, Vector2 world) {
    // The point takes the transform's own z so that it lies on the shape's plane before it is
    // carried into local space.
    return t->InverseTransformPoint(Vector3(world.x, world.y, t->position().z)).xy();
}

Bounds WorldBox(const Transform* t, const std::vector<Vector2>& localPoints) {
    const Matrix4x4 m = t->localToWorldMatrix();
    // Starts at the first point, not at an empty box round the world origin, which would stretch
    // the result to include (0, 0). Without points the box has no size and sits on the transform.
    Bounds b(m.MultiplyPoint(Vector3(localPoints.empty() ? Vector2() : localPoints[0])), Vector3::zero());
    for (const Vector2& p : localPoints) b.Encapsulate(m.MultiplyPoint(Vector3(p)));
    // A transform turned about x or y gives its corners different depths; flattening keeps the
    // promised box without depth.
    b.center.z = t->position().z;
    b.extents.z = 0;
    return b;
}

// Even-odd crossing test; points on an edge count as inside.
bool InsidePath(const std::vector<Vector2>& path, Vector2 p, bool& onEdge) {
    bool inside = false;
    const size_t n = path.size();
    // j trails i and starts at the last point, so the closing edge is tested as well. For an empty
    // path n - 1 wraps round, but the loop body does not run.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2 a = path[i], b = path[j];
        // Twice the signed area of the triangle a, b, p: zero when p is on the line through a and
        // b. It grows with the edge length, so the tolerance does too: for an edge (0,0)-(4,0) the
        // limit is 1.6e-5 and cross is 4 * p.y, which accepts p.y up to 4e-6. The min/max checks
        // then confine p to the segment.
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (std::fabs(cross) <= 1e-6f * std::max(1.0f, (b - a).sqrMagnitude()) && p.x >= std::min(a.x, b.x) - 1e-6f &&
            p.x <= std::max(a.x, b.x) + 1e-6f && p.y >= std::min(a.y, b.y) - 1e-6f && p.y <= std::max(a.y, b.y) + 1e-6f)
            onEdge = true;
        // One end must be strictly above p.y and the other not, so a corner shared by two edges is
        // not counted twice. Horizontal edges fail this test, which also keeps the division from
        // dividing by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}
}  // namespace

Collider2D::Collider2D() { Registry().push_back({this, Ref<Collider2D>(this)}); }

Collider2D::~Collider2D() {
    auto& r = Registry();
    // Matches the raw pointer, because the handle may already read null at this point.
    r.erase(std::remove_if(r.begin(), r.end(), [this](const Entry& e) { return e.object == this; }), r.end());
}

// ---------------------------------------------------------------- box

Bounds BoxCollider2D::bounds() const {
    const Vector2 h = size * 0.5f;
    return WorldBox(transform(), {offset + Vector2(-h.x, -h.y), offset + Vector2(h.x, -h.y), offset + Vector2(h.x, h.y),
                                  offset + Vector2(-h.x, h.y)});
}

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const Vector2 local = LocalPoint(transform(), worldPoint) - offset;
    const float eps = 1e-5f;
    // The absolute value makes a negative size act like a positive one. The tolerance is in local
    // units, so the transform's scale enlarges it too.
    return std::fabs(local.x) <= std::fabs(size.x) * 0.5f + eps && std::fabs(local.y) <= std::fabs(size.y) * 0.5f + eps;
}

// ---------------------------------------------------------------- circle

Vector2 CircleCollider2D::WorldCenter() const { return transform()->TransformPoint(Vector3(offset)).xy(); }

float CircleCollider2D::WorldRadius() const {
    const Vector3 s = transform()->lossyScale();
    // Mirrored axes count by magnitude: radius 0.5 under a scale of (2, -3, 1) gives 1.5.
    return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

Bounds CircleCollider2D::bounds() const {
    const float r = WorldRadius();
    const Vector2 c = WorldCenter();
    return Bounds(Vector3(c.x, c.y, transform()->position().z), Vector3(r, r, 0));
}

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const float r = WorldRadius();
    return (worldPoint - WorldCenter()).sqrMagnitude() <= r * r * (1 + 1e-6f);
}

// ---------------------------------------------------------------- polygon

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
    if (index == 0) return points;
    // Path 0 lives in points, so path 1 is extraPaths[0].
    if (index > 0 && index <= static_cast<int>(extraPaths.size())) return extraPaths[index - 1];
    return {};
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> path) {
    if (index < 0) return;
    if (index == 0) {
        points = std::move(path);
        return;
    }
    // Skipped indices become empty paths: setting index 3 on a polygon without extra paths leaves
    // paths 1 and 2 empty, and OverlapPoint passes over them.
    if (index > static_cast<int>(extraPaths.size())) extraPaths.resize(index);
    extraPaths[index - 1] = std::move(path);
}

Bounds PolygonCollider2D::bounds() const {
    // Takes in paths with fewer than three points too, although OverlapPoint ignores those.
    std::vector<Vector2> all;
    for (int i = 0; i < pathCount(); ++i)
        for (const Vector2& p : GetPath(i)) all.push_back(p + offset);
    return WorldBox(transform(), all);
}

bool PolygonCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const Vector2 local = LocalPoint(transform(), worldPoint) - offset;
    bool inside = false;
    for (int i = 0; i < pathCount(); ++i) {
        // Reads the path in place; GetPath would copy it on each test.
        const std::vector<Vector2>& path = i == 0 ? points : extraPaths[i - 1];
        if (path.size() < 3) continue;
        bool onEdge = false;
        // Each path that holds the point flips the answer: inside the outline and inside a hole
        // makes two flips, so outside. An edge of any path, a hole's included, counts as a hit at
        // once.
        if (InsidePath(path, local, onEdge)) inside = !inside;
        if (onEdge) return true;
    }
    return inside;
}

// ---------------------------------------------------------------- queries

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<Collider2D*> out;
    for (const Entry& e : Registry()) {
        Collider2D* c = e.handle.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        // A layer is one bit of the mask: layer 3 passes when bit 8 is set.
        if (layerMask != AllLayers && !(layerMask & (1 << c->gameObject()->layer()))) continue;
        if (c->OverlapPoint(point)) out.push_back(c);
    }
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    // Same filters as OverlapPointAll, but stops at the first hit and builds no list.
    for (const Entry& e : Registry()) {
        Collider2D* c = e.handle.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (layerMask != AllLayers && !(layerMask & (1 << c->gameObject()->layer()))) continue;
        if (c->OverlapPoint(point)) return c;
    }
    return nullptr;
}

KM_REGISTER_COMPONENT(Collider2D, Behaviour, offset, isTrigger)
KM_REGISTER_COMPONENT(BoxCollider2D, Collider2D, size)
KM_REGISTER_COMPONENT(CircleCollider2D, Collider2D, radius)
KM_REGISTER_COMPONENT(PolygonCollider2D, Collider2D, points, extraPaths)

}  // namespace engine
