// The software renderer's shortcuts (opaque pictures copied without blending, pictures kept at the size
// they are drawn, pictures at a new size resampled into a scratch texture with their tint, translucent
// rectangles blended straight into the target, turned pictures turned into a scratch texture) draw the
// pixels SDL's own scaled, blended copy would.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/render/SdlWindow.h"
#include "engine/twod/Camera.h"
#include "engine/twod/Renderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {

Color32 PixelOf(SDL_Surface* s, int x, int y) {
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return Color32(p[0], p[1], p[2], p[3]);
}

/// Pixels of two same-sized frames (their first `rows` rows) that differ by more than `tolerance` in a channel.
int PixelsOff(SDL_Surface* a, SDL_Surface* b, int tolerance, int rows = 1 << 20) {
    int off = 0;
    for (int y = 0; y < std::min(a->h, rows); ++y)
        for (int x = 0; x < a->w; ++x) {
            const Color32 p = PixelOf(a, x, y), q = PixelOf(b, x, y);
            if (std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance || std::abs(p.b - q.b) > tolerance)
                ++off;
        }
    return off;
}

// A half-transparent white veil, 200 wide, inside a mask 100 wide: x 20..120, output y 420..460.
const char* const kVeil = R"({
  "name": "VeilPanel",
  "components": [ {"type": "RectTransform"}, {"type": "Canvas", "renderMode": "ScreenSpaceOverlay"} ],
  "children": [
    { "name": "Mask",
      "components": [ {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0},
                       "pivot": {"x": 0, "y": 0}, "anchoredPosition": {"x": 20, "y": 20}, "sizeDelta": {"x": 100, "y": 40}},
                      {"type": "RectMask2D"} ],
      "children": [ { "name": "Veil",
                      "components": [ {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0},
                                       "pivot": {"x": 0, "y": 0}, "sizeDelta": {"x": 200, "y": 40}},
                                      {"type": "Image", "color": {"r": 1, "g": 1, "b": 1, "a": 0.5}} ] } ] }
  ]
})";

SpriteRenderer* Place(const char* name, const char* picture, Vector3 position, Vector3 scale) {
    auto* r = GameObject::Create(name)->AddComponent<SpriteRenderer>();
    r->sprite = Sprites::Load(picture);
    r->transform()->SetPosition(position);
    r->transform()->SetLocalScale(scale);
    return r;
}

TEST(BlitShortcutTest, KeptAndOpaqueCopiesDrawWhatTheScaledBlendDrew) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    rendertest::ScratchAssets assets("blitshortcut");
    assets.SplitPicture("Art/solid", 30, 20, {230, 20, 20, 255}, {20, 20, 230, 255});
    assets.SplitPicture("Art/seethrough", 30, 20, {20, 200, 20, 255}, {250, 250, 250, 128});
    Sprites::SetDefaultPixelsPerUnit(1);

    Engine engine;
    SdlWindow::Options options;
    options.width = 270;
    options.height = 480;
    options.hidden = true;
    auto window = SdlWindow::Open(options);
    ASSERT_TRUE(window);
    Screen::SetResolution(window->width(), window->height());
    RenderHook hook(engine, window->renderer());

    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->transform()->SetPosition({0, 0, -10});
    auto* cam = camObject->AddComponent<Camera>();
    cam->orthographicSize = 240;
    cam->backgroundColor = Color(0.2f, 0.2f, 0.2f);

    Place("solid", "Art/solid", {-60, 150, 0}, {2.7f, 1.9f, 1});
    Place("mirrored", "Art/solid", {60, 150, 0}, {1.6f, 2.3f, 1})->flipX = true;
    Place("seethrough", "Art/seethrough", {-60, 40, 0}, {3.3f, 2.1f, 1});
    Place("faded", "Art/solid", {60, 40, 0}, {2.2f, 2.2f, 1})->color = Color(1, 1, 1, 0.5f);
    Place("edge", "Art/seethrough", {-130, -100, 0}, {2.5f, 2.5f, 1});  // half off the left edge
    // Below y 300: a quarter turn anticlockwise (red below, blue above), a shrunk one turned by 30 degrees and
    // one half off the bottom right corner. Held still, they are smoothed from the second frame on.
    Place("turned", "Art/solid", {60, -100, 0}, {2, 2, 1})->transform()->SetLocalEulerAngles({0, 0, 90});
    Place("shrunk", "Art/solid", {0, -190, 0}, {0.6f, 0.6f, 1})->transform()->SetLocalEulerAngles({0, 0, 30});
    Place("corner", "Art/solid", {135, -240, 0}, {2, 2, 1})->transform()->SetLocalEulerAngles({0, 0, 45});
    assets.Text("UI/Panel/VeilPanel.json", kVeil);
    ASSERT_TRUE(Instantiate(Template::Load("UI/Panel/VeilPanel")));

    auto frame = [&] {
        engine.Tick(1.0f / 60);
        window->Present();
        window->renderer().Invalidate();  // read each frame as drawn, not as kept
        return window->renderer().CaptureSurface();
    };
    SDL_Surface* first = frame();  // sizes not yet kept: the plain scaled copies
    SDL_Surface* second = frame();
    SDL_Surface* third = frame();  // kept copies
    ASSERT_TRUE(first && second && third);

    EXPECT_LE(PixelsOff(first, second, 24, 300), first->w * first->h / 1000);
    EXPECT_LE(PixelsOff(first, third, 24, 300), first->w * first->h / 1000);
    EXPECT_LE(PixelsOff(first, third, 24), first->w * first->h / 100);  // turned outlines smoothed
    EXPECT_EQ(PixelsOff(second, third, 0), 0);
    // Half-transparent pixels still blend with the background; a faded opaque picture still fades.
    const Color32 bg(Color(0.2f, 0.2f, 0.2f));
    const Color32 seen = PixelOf(third, 135 - 60 + 20, 240 - 40);  // the see-through half
    EXPECT_NEAR(seen.r, (250 + bg.r) / 2, 6);
    for (SDL_Surface* shot : {first, third}) {                         // resampled with its tint, then kept
        const Color32 faded = PixelOf(shot, 135 + 60 - 15, 240 - 40);  // the faded red half
        EXPECT_NEAR(faded.r, (230 + bg.r) / 2, 6);
        EXPECT_NEAR(faded.g, (20 + bg.g) / 2, 6);
        EXPECT_NEAR(PixelOf(shot, 135 - 60 + 20, 240 - 40).r, (250 + bg.r) / 2, 6);
        // The veil blends inside its mask only.
        EXPECT_NEAR(PixelOf(shot, 70, 440).r, (255 + bg.r) / 2, 3);
        EXPECT_NEAR(PixelOf(shot, 70, 440).b, (255 + bg.b) / 2, 3);
        EXPECT_EQ(PixelOf(shot, 170, 440).r, bg.r);
        // The picture half off the left edge keeps its visible part where it was.
        EXPECT_NEAR(PixelOf(shot, 2, 340).g, 200, 6);
        // Turned pictures keep their halves where the turn puts them, and nothing outside their outline.
        EXPECT_NEAR(PixelOf(shot, 195, 355).r, 230, 3);
        EXPECT_NEAR(PixelOf(shot, 195, 325).b, 230, 3);
        EXPECT_EQ(PixelOf(shot, 220, 340).r, bg.r);
        EXPECT_NEAR(PixelOf(shot, 131, 432).r, 230, 3);
        EXPECT_NEAR(PixelOf(shot, 139, 428).b, 230, 3);
        EXPECT_EQ(PixelOf(shot, 121, 430).r, bg.r);
        EXPECT_NEAR(PixelOf(shot, 267, 479).r, 230, 3);  // the corner one, cut by the target's edges
    }

    SDL_FreeSurface(first);
    SDL_FreeSurface(second);
    SDL_FreeSurface(third);
}

}  // namespace
