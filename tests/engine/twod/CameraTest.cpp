// Orthographic camera conversions and the main-camera lookup.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/twod/Camera.h"

using namespace engine;

namespace {

// Screen::SetResolution is static, so a size set in one test would reach the next. Both hooks put
// back 540 x 960, the size that the pixel numbers in most tests below rely on.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetResolution(540, 960); }
    void TearDown() override { Screen::SetResolution(540, 960); }

    Camera* MakeCamera(Vector3 position, float size, const char* tag = "MainCamera") {
        GameObject* go = GameObject::Create("Camera");
        go->SetTag(tag);
        go->transform()->SetPosition(position);
        auto* cam = go->AddComponent<Camera>();
        cam->orthographicSize = size;
        return cam;
    }

    Engine engine;
};

// Checks z as well, so the depth passed through a conversion is tested along with the position on
// the plane.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraTest, ScreenCornersMapToTheVisibleWorldRectangle) {
    // A stage-sized view: half height 800, half width 800 * 540/960 = 450, centred on (450, 750).
    Camera* cam = MakeCamera({450, 750, -10}, 800);
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5625f);
    // The z of a screen point is its distance in front of the camera: -10 + 10 gives world z 0.
    // The bottom edge lies at 750 - 800 = -50.
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 10}), {0, -50, 0});
    ExpectNear(cam->ScreenToWorldPoint({540, 960, 10}), {900, 1550, 0});
    ExpectNear(cam->ScreenToWorldPoint({270, 480, 0}), {450, 750, -10});
    ExpectNear(cam->ViewportToWorldPoint({0.5f, 0.5f, 0}), {450, 750, -10});
    // The point is 450 right of the centre, a full half width, so x is 540. The y matches the
    // camera's and lands on the middle row, 480, and the depth is 0 - (-10) = 10.
    ExpectNear(cam->WorldToScreenPoint({900, 750, 0}), {540, 480, 10});
    ExpectNear(cam->WorldToViewportPoint({0, 1550, 0}), {0, 1, 10});
}

TEST_F(CameraTest, ScreenWorldRoundTripWithMovedCameraAndOtherSizes) {
    struct Case {
        Vector3 position;
        float size;
        int width, height;
    };
    const Case cases[] = {
        {{0, 0, -10}, 5, 540, 960}, {{-120.5f, 33, -5}, 12.19f, 1080, 2340}, {{7, -3, 0}, 1, 960, 540}};
    const Vector3 screens[] = {{0, 0, 1}, {17, 903, 4}, {539, 1, 0}, {270.5f, 480.25f, 10}};
    for (const Case& c : cases) {
        Screen::SetResolution(c.width, c.height);
        Camera* cam = MakeCamera(c.position, c.size);
        for (Vector3 s : screens) {
            ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s)), s);
            // World z 3 lies in front of each camera in the table, at depths 13, 8 and 3.
            const Vector3 w(s.x * 0.01f + c.position.x, s.y * 0.01f, 3);
            ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(w)), w);
        }
        // One pixel is 2 * size / height world units, whatever the width.
        const Vector3 a = cam->ScreenToWorldPoint({10, 10, 0}), b = cam->ScreenToWorldPoint({11, 11, 0});
        // For the first case this is 2 * 5 / 960, about 0.0104 units. The x step is also divided
        // by the height, which shows that pixels stay square in the landscape case too.
        EXPECT_NEAR(b.x - a.x, 2 * c.size / float(c.height), 1e-4f);
        EXPECT_NEAR(b.y - a.y, 2 * c.size / float(c.height), 1e-4f);
        DestroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraTest, RotatedCameraTurnsTheView) {
    Camera* cam = MakeCamera({0, 0, -10}, 5);
    cam->transform()->SetEulerAngles({0, 0, 90});
    // The screen's right now points along world +y.
    const Vector3 centre = cam->ScreenToWorldPoint({270, 480, 10});
    const Vector3 right = cam->ScreenToWorldPoint({540, 480, 10});
    // From the centre to the right edge is one half width, 5 * 0.5625 = 2.8125 units, and the
    // quarter turn moves that length from x to y.
    ExpectNear(right - centre, {0, 5 * 0.5625f, 0});
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledTaggedCamera) {
    // Created before the tagged cameras, so a lookup that went by creation order alone would
    // return it.
    Camera* untagged = MakeCamera({0, 0, 0}, 5, "Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera({0, 0, 0}, 5);
    Camera* second = MakeCamera({0, 0, 0}, 5);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    second->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // With first still inactive, enabling second makes it the main camera again, so the null
    // result below can come only from its destruction.
    second->SetEnabled(true);
    DestroyImmediate(second->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{untagged});
}

}  // namespace
