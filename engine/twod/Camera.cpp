/*
 * Converts points between world, viewport and screen space, and keeps the list of existing cameras
 * behind the main and sorted lookups. Screen conversions go through viewport space, where the
 * visible area runs from 0 to 1 on both axes. Constructors and destructors maintain the shared
 * list, and lookups skip cameras that are destroyed or inactive.
 */
#include "engine/twod/Camera.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

namespace engine {

namespace {
// Every camera that exists, in creation order; cheap for Camera::main, which game code calls a lot.
// Each entry keeps a handle too: a destroyed camera reads null at once, before its memory goes.
struct Entry {
    Camera* object;
    Ref<Camera> handle;
};
// A function-local static is built on first use, so the list exists before the first camera
// registers.
std::vector<Entry>& Registry() {
    static std::vector<Entry> cameras;
    return cameras;
}
}  // namespace

Camera::Camera() { Registry().push_back({this, Ref<Camera>(this)}); }

Camera::~Camera() {
    auto& r = Registry();
    // Matches on the raw pointer because the handle may already read null by now.
    r.erase(std::remove_if(r.begin(), r.end(), [this](const Entry& e) { return e.object == this; }), r.end());
}

float Camera::aspect() const { return pixelHeight() > 0 ? float(pixelWidth()) / float(pixelHeight()) : 1.0f; }
int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    // orthographicSize is half the visible height. With size 5 and aspect 2, viewport (1, 0.5)
    // gives local (10, 0).
    const Vector3 local((v.x * 2 - 1) * orthographicSize * aspect(), (v.y * 2 - 1) * orthographicSize, v.z);
    const Transform* t = transform();
    return t->position() + t->rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform* t = transform();
    const Vector3 local = t->rotation().Inverse() * (world - t->position());
    // A zero size would divide by zero below, so a tiny half height stands in.
    const float halfH = orthographicSize != 0 ? orthographicSize : 1e-6f;
    const float halfW = halfH * aspect();
    return {local.x / halfW * 0.5f + 0.5f, local.y / halfH * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    return {s.x / float(std::max(1, pixelWidth())), s.y / float(std::max(1, pixelHeight())), s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    return {v.x * float(pixelWidth()), v.y * float(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Camera* Camera::main() {
    for (const Entry& e : Registry()) {
        Camera* c = e.handle.Get();
        if (c && c->isActiveAndEnabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (const Entry& e : Registry()) {
        Camera* c = e.handle.Get();
        if (c && c->isActiveAndEnabled()) out.push_back(c);
    }
    // Lowest depth comes first; the stable sort leaves cameras of equal depth in creation order.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

KM_REGISTER_COMPONENT(Camera, Behaviour, orthographicSize, orthographic, backgroundColor, depth, nearClipPlane,
                      farClipPlane)

}  // namespace engine
