#pragma once
// An orthographic camera looking down +z from its transform's position.
//
// Screen points are in pixels with the origin at the bottom-left of the screen, y up; z of a screen
// point is the distance in front of the camera. Viewport points are the same, normalised to 0..1.
// The camera sees orthographicSize world units above and below its centre and
// orthographicSize * aspect to either side, aspect = Screen::width / Screen::height.
// The transform's rotation turns the view; its scale is ignored.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera : public Behaviour {
    KM_COMPONENT(Camera)
    Camera();
    ~Camera() override;

    float orthographicSize = 5.0f;
    bool orthographic = true;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    /// Cameras draw in ascending depth.
    float depth = 0.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;

    /// The first enabled camera, active in the hierarchy, whose object is tagged "MainCamera"; null if none.
    static Camera* main();
    /// Enabled cameras active in the hierarchy, in ascending depth (creation order for equal depth).
    static std::vector<Camera*> allCameras();
};

}  // namespace engine
