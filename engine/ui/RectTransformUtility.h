#pragma once
// Conversions between screen points and rectangles, through a camera (null: screen space, where
// world units are screen pixels). A screen point is cast along the camera's view (straight into
// the screen without a camera) onto the rectangle's plane.

#include "engine/Math.h"

namespace engine {

class Camera;
class RectTransform;
class Transform;

namespace RectTransformUtility {

/// The point of the rectangle's plane under the screen point, in world space; false when the view
/// runs parallel to the plane.
bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint);
/// The same point in the rectangle's local space (origin at its pivot).
bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint);
/// True when the screen point falls inside the rectangle (edges included).
bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera = nullptr);
/// Where a world point shows on the screen.
Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
/// Box around `child`'s rectangle and the rectangles below it, in `root`'s local space.
Bounds CalculateRelativeRectTransformBounds(const Transform* root, const Transform* child);
Bounds CalculateRelativeRectTransformBounds(const Transform* trans);

}  // namespace RectTransformUtility

}  // namespace engine
