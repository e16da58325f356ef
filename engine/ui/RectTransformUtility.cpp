/*
 * Turns screen points into points on a rectangle's plane and measures trees of rectangles in
 * another transform's space. The containment test asks the local conversion, which asks the
 * world-space cast, so a cast that finds no point comes back to the caller as false. Both
 * conversions reset their output before any test, so a failed call never leaves an old value
 * there. The functions share no state.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/twod/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace RectTransformUtility {

bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint) {
    worldPoint = {};
    if (!rect) return false;
    // The starting depth does not affect the hit, because t may be any distance, negative too. For
    // a rectangle facing the viewer at z 0, denom is -1 and t is 100, which brings z from -100
    // back to 0.
    Vector3 origin{screenPoint.x, screenPoint.y, -100.0f};
    Vector3 dir{0, 0, 1};
    if (camera) {
        origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
        dir = camera->transform()->rotation() * Vector3{0, 0, 1};
    }
    const Vector3 normal = rect->rotation() * Vector3{0, 0, -1};
    const Vector3 p0 = rect->position();
    const float denom = Vector3::Dot(dir, normal);
    if (std::fabs(denom) < 1e-8f) return false;
    const float t = Vector3::Dot(p0 - origin, normal) / denom;
    worldPoint = origin + dir * t;
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint) {
    localPoint = {};
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const Vector3 local = rect->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    const Rect r = rect->rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    const Vector3 s = camera->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

Bounds CalculateRelativeRectTransformBounds(const Transform* root, const Transform* child) {
    if (!root || !child) return {};
    const Matrix4x4 toLocal = root->worldToLocalMatrix();
    // The box starts inside out, so the first corner replaces both ends.
    Vector3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector3 hi = lo * -1.0f;
    bool any = false;
    std::vector<const Transform*> stack{child};
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        // Skipping before the children are pushed leaves out the whole subtree of an inactive
        // object.
        if (!t->gameObject()->activeInHierarchy()) continue;
        for (Transform* c : t->children()) stack.push_back(c);
        const auto* rt = dynamic_cast<const RectTransform*>(t);
        // A plain transform adds no corners, but its children are already on the stack and still
        // count.
        if (!rt) continue;
        for (const Vector3& w : rt->GetWorldCorners()) {
            const Vector3 p = toLocal.MultiplyPoint(w);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
            any = true;
        }
    }
    // Without a single corner, lo and hi are still inside out and must not become a box.
    return any ? Bounds::FromMinMax(lo, hi) : Bounds{};
}

Bounds CalculateRelativeRectTransformBounds(const Transform* trans) {
    return CalculateRelativeRectTransformBounds(trans, trans);
}

}  // namespace RectTransformUtility

}  // namespace engine
