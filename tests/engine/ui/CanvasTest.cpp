// Canvas sizing and placement, canvas groups, clipping, images and mesh effects.

#include "engine/twod/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"
#include "tests/engine/ui/UiTestUtil.h"

using namespace uitest;

namespace {

// Reads just x and y, so it takes Vector2 and Vector3 alike. The do/while wrapper makes the two
// checks one statement, and the argument v is evaluated twice, so it should be free of side
// effects.
#define EXPECT_V2(v, ex, ey)             \
    do {                                 \
        EXPECT_NEAR((v).x, (ex), 1e-3f); \
        EXPECT_NEAR((v).y, (ey), 1e-3f); \
    } while (0)

class CanvasTest : public UiTest {};

TEST_F(CanvasTest, ScalerFactorsForScreenShapes) {
    struct Case {
        Vector2 screen;
        float match;
        CanvasScaler::ScreenMatchMode mode;
        float factor;
    };
    // On 1536 x 2048 the width ratio is 1536 / 720 = 2.133 and the height ratio 2048 / 1280 = 1.6.
    // Match 0 takes the width and match 1 the height; 0.5 gives the geometric mean, sqrt(2.133 *
    // 1.6) = 1.848, not the plain average of 1.867. Expand takes the smaller ratio and Shrink the
    // larger.
    const Case cases[] = {
        {{1080, 1920}, 0, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.5f},
        {{1536, 2048}, 0, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1536.0f / 720},
        {{1536, 2048}, 1, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.6f},
        {{1536, 2048}, 0.5f, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, std::sqrt(1536.0f / 720 * 1.6f)},
        {{1536, 2048}, 0, CanvasScaler::ScreenMatchMode::Expand, 1.6f},
        {{1536, 2048}, 0, CanvasScaler::ScreenMatchMode::Shrink, 1536.0f / 720},
    };
    auto* scaler = MakeCanvas("C")->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({720, 1280});
    for (const Case& c : cases) {
        scaler->SetMatchWidthOrHeight(c.match);
        scaler->SetScreenMatchMode(c.mode);
        // The screen size is passed in, so the cases need neither a resolution change nor a frame.
        EXPECT_NEAR(scaler->ComputeScaleFactor(c.screen), c.factor, 1e-4f) << c.screen << " match " << c.match;
    }
}

TEST_F(CanvasTest, OverlayRootFillsTheScreenScaled) {
    Screen::SetResolution(1080, 1920);
    Canvas* canvas = MakeCanvas("C");
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({720, 1280});
    RectTransform* corner = MakeRect("Corner", canvas, {10, -10}, {100, 50}, {0, 1});
    // With the pivot on the same corner as the anchor, the anchored position is the offset of the
    // rect's own top-left corner.
    corner->SetPivot({0, 1});
    Step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
    EXPECT_EQ(canvas->rectTransform()->rect().size(), Vector2(720, 1280));
    auto w = corner->GetWorldCorners();
    // Corners run from bottom-left through top-left and top-right to bottom-right. At factor 1.5
    // the top-left is (10 * 1.5, 1920 - 10 * 1.5) and the bottom-right (110 * 1.5, 1920 - 60 *
    // 1.5).
    EXPECT_V2(w[1], 15, 1905);  // screen pixels: 10 canvas units in from the top-left corner
    EXPECT_V2(w[3], 165, 1830);

    int clicks = 0;
    MakeButton("B", canvas, {0, 0}, {100, 100}, &clicks);
    Tap({540 + 70, 960});  // inside: the button is 150 pixels wide on this screen
    Tap({540 + 80, 960});  // outside
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, CameraSpaceCanvasSharesTheCameraWorldUnits) {
    Screen::SetResolution(720, 1280);
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Camera>();
    // The view is 12.8 units high over 1280 pixels, which gives the 0.01 units per pixel used
    // below.
    cam->orthographicSize = 6.4f;
    camGo->transform()->SetPosition({3, 4, -10});
    Canvas* canvas = MakeCanvas("C");
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    canvas->SetPlaneDistance(10);
    int clicks = 0;
    Button* b = MakeButton("B", canvas, {0, 0}, {100, 100}, &clicks);
    Step();
    auto w = b->GetComponent<Image>()->GetWorldCorners();
    EXPECT_V2(w[0], 2.5f, 3.5f);  // 100 canvas units = 1 world unit at 0.01 world units per pixel
    EXPECT_V2(w[2], 3.5f, 4.5f);
    // The plane lies 10 in front of a camera at z -10.
    EXPECT_NEAR(w[0].z, 0, 1e-4f);
    EXPECT_EQ(canvas->eventCamera(), cam);
    // These two taps straddle the button's right edge, 50 pixels from the centre; here one canvas
    // unit is one pixel, as no scaler is present.
    Tap({360 + 49, 640});
    Tap({360 + 51, 640});
    EXPECT_EQ(clicks, 1);
}

// A root canvas is placed again only when something its placement reads has changed; each of those
// must still reach it on the next frame.
TEST_F(CanvasTest, RootPlacementFollowsWhatItReads) {
    Screen::SetResolution(720, 1280);
    GameObject* camGo = GameObject::Create("Main Camera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 6.4f;
    camGo->transform()->SetPosition({3, 4, -10});
    GameObject* holder = GameObject::Create("Holder");
    Canvas* canvas = MakeCanvas("C");
    // The parent is there to be moved later: a root canvas must stay with its camera even when its
    // holder moves.
    canvas->transform()->SetParent(holder->transform(), false);
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    canvas->SetPlaneDistance(10);
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({720, 1280});
    RectTransform* rt = canvas->rectTransform();
    Step();
    // The second frame runs with nothing changed and must leave the placement as it was.
    Step();
    EXPECT_V2(rt->position(), 3, 4);
    EXPECT_EQ(rt->rect().size(), Vector2(720, 1280));

    camGo->transform()->SetPosition({5, 1, -10});
    Step();
    EXPECT_V2(rt->position(), 5, 1);
    holder->transform()->SetPosition({-7, 2, 0});
    Step();
    // The holder moved but the canvas still sits at the camera's (5, 1), so the new parent
    // position has to be cancelled out in the canvas's local position.
    EXPECT_V2(rt->position(), 5, 1);
    // The root's size and position belong to the canvas placement. Values written by hand last
    // until the next frame, which puts the full size and the camera position back.
    rt->SetSizeDelta({10, 10});
    rt->SetAnchoredPosition({40, 40});
    Step();
    EXPECT_EQ(rt->rect().size(), Vector2(720, 1280));
    EXPECT_V2(rt->position(), 5, 1);
    // The width ratio becomes 1440 / 720 = 2 while the height ratio stays 1280 / 1280 = 1, so the
    // switch of match below must change the factor.
    Screen::SetResolution(1440, 1280);
    Step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);  // matched to the width
    scaler->SetMatchWidthOrHeight(1);
    Step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    // The rect is the screen divided by the factor: 1440 / 1 by 1280 / 1.
    EXPECT_EQ(rt->rect().size(), Vector2(1440, 1280));
    cam->orthographicSize = 3.2f;
    Step();
    // The local scale is world units per canvas unit. At factor 1 that is the size of a pixel, 6.4
    // / 1280 = 0.005, so zooming the camera alone must update it.
    EXPECT_NEAR(rt->localScale().x, 2 * 3.2f / 1280, 1e-6f);
}

TEST_F(CanvasTest, GroupsMultiplyAlphaAndMasksClip) {
    Canvas* canvas = MakeCanvas("C");
    RectTransform* panel = MakeRect("Panel", canvas, {0, 0}, {200, 100});
    panel->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    panel->gameObject()->AddComponent<RectMask2D>();
    Image* inner = MakeImage("Inner", panel, {100, 0}, {100, 100});  // half of it sticks out on the right
    inner->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* own = MakeImage("Own", inner, {0, 0}, {10, 10});
    auto* ownGroup = own->gameObject()->AddComponent<CanvasGroup>();
    ownGroup->SetAlpha(0.8f);
    ownGroup->SetIgnoreParentGroups(true);
    inner->SetColor({1, 1, 1, 0.5f});

    // Three halves multiply: the image's colour, its own group and the panel's group. Own ignores
    // the groups above it and keeps 0.8.
    EXPECT_FLOAT_EQ(inner->GetDrawColor().a, 0.125f);
    EXPECT_FLOAT_EQ(own->GetDrawColor().a, 0.8f);
    const auto& drawn = canvas->ResolveGraphics();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].graphic, inner);
    // The resolved entry carries the group alpha alone, 0.5 * 0.5; the image's colour alpha is not
    // part of it.
    EXPECT_FLOAT_EQ(drawn[0].alpha, 0.25f);
    EXPECT_TRUE(drawn[0].clipped);
    // The panel is centred on (200, 400), so it spans x 100 to 300 and y 350 to 450.
    EXPECT_EQ(drawn[0].clip, Rect(100, 350, 200, 100));  // the panel on a 400 x 800 screen
    Rect clip;
    ASSERT_TRUE(inner->GetClipRect(clip));
    EXPECT_EQ(clip, Rect(100, 350, 200, 100));

    std::vector<RaycastResult> hits;
    PointerEventData data;
    // Inner spans x 250 to 350 and the panel ends at 300, so 290 lies in both and 340 only in
    // Inner.
    data.position = {290, 400};  // on Inner, inside the mask
    eventSystem->RaycastAll(data, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject.Get(), inner->gameObject());
    data.position = {340, 400};  // on Inner, outside the mask
    // The vector still holds the first result here, so RaycastAll has to replace its contents
    // rather than append to them.
    eventSystem->RaycastAll(data, hits);
    EXPECT_TRUE(hits.empty());
}

// Shades vertices from black at the lowest to white at the highest. It takes two passes because
// the range must be known before a vertex can be coloured, and it needs vertices at two different
// heights, as it divides by their difference.
class Gradient : public BaseMeshEffect {
public:
    void ModifyMesh(VertexHelper& vh) override {
        float lo = 1e9f, hi = -1e9f;
        for (const auto& v : vh.vertices()) {
            lo = std::min(lo, v.position.y);
            hi = std::max(hi, v.position.y);
        }
        for (auto& v : vh.vertices()) {
            const auto k = static_cast<uint8_t>((v.position.y - lo) / (hi - lo) * 255);
            v.color = Color32{k, k, k, 255};
        }
    }
};

TEST_F(CanvasTest, ImageMeshesAndEffects) {
    Canvas* canvas = MakeCanvas("C");
    Image* img = MakeImage("I", canvas, {0, 0}, {200, 100});
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = {0, 0, 64, 32};
    sprite->pixelsPerUnit = 200;
    img->SetSprite(sprite);
    // The sprite's 64 x 32 pixels at 200 pixels per unit come out at half their pixel count, 32 x
    // 16 canvas units.
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->sizeDelta(), Vector2(32, 16));
    EXPECT_FLOAT_EQ(img->preferredWidth(), 32);

    img->rectTransform()->SetSizeDelta({200, 100});
    img->SetType(Image::Type::Filled);
    img->SetFillMethod(Image::FillMethod::Horizontal);
    img->SetFillAmount(0.25f);
    const auto& quad = img->GetMesh().vertices();
    ASSERT_EQ(quad.size(), 4u);
    // Vertex 0 is the bottom-left and vertex 2 the top-right. A quarter of the 200 width is 50, so
    // the right edge moves to -100 + 50 = -50, and the texture is cut at u 0.25 rather than
    // squeezed.
    EXPECT_V2(quad[0].position, -100, -50);
    EXPECT_V2(quad[2].position, -50, 50);
    EXPECT_V2(quad[2].uv0, 0.25f, 1);

    // Radial from the bottom, clockwise, half way: the left half of the rect.
    img->SetFillMethod(Image::FillMethod::Radial360);
    img->SetFillOrigin(static_cast<int>(Image::Origin360::Bottom));
    img->SetFillAmount(0.5f);
    for (const auto& v : img->GetMesh().vertices()) EXPECT_LE(v.position.x, 1e-3f) << v.position;

    img->SetType(Image::Type::Simple);
    // The effect is added after meshes have already been built, so GetMesh must build a new one
    // that includes it.
    img->gameObject()->AddComponent<Gradient>();
    const auto& shaded = img->GetMesh().vertices();
    EXPECT_EQ(shaded[0].color, Color32(0, 0, 0, 255));        // bottom-left
    EXPECT_EQ(shaded[1].color, Color32(255, 255, 255, 255));  // top-left
}

TEST_F(CanvasTest, PlainTransformsInsideACanvasMayComeAndGo) {
    Canvas* canvas = MakeCanvas("C");
    Image* img = MakeImage("I", canvas, {0, 0}, {100, 100});
    GameObject* plain = GameObject::Create("Plain", img->transform());
    GameObject* below = GameObject::Create("Below", plain->transform());
    // Plain is left without a RectTransform, which puts an ordinary transform between two UI
    // elements. The canvas must still find the image beneath it.
    below->AddComponent<RectTransform>();
    Image* deep = below->AddComponent<Image>();
    EXPECT_EQ(canvas->ResolveGraphics().size(), 2u);
    EXPECT_EQ(deep->canvas(), canvas);
    // Destroying Plain takes Below and its image along, so neither drawing nor the raycast may
    // still hold them.
    DestroyImmediate(plain);
    EXPECT_EQ(canvas->ResolveGraphics().size(), 1u);
    std::vector<RaycastResult> hits;
    PointerEventData data;
    data.position = {200, 400};
    eventSystem->RaycastAll(data, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.Get(), img->gameObject());
}

}  // namespace
