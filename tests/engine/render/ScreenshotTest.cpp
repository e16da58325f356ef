// One frame through a real window (SDL's dummy video driver, which loads no GL libraries) and the software renderer,
// saved as PNG.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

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

bool Near(Color32 a, Color32 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// An overlay canvas (its units are screen pixels, origin bottom-left) with a picture, a text, an
// icon whose picture is missing, a dark shade with a hole cut out, and a list clipped to its rect.
const char* const kPanel = R"({
  "name": "SamplePanel",
  "components": [ {"type": "RectTransform"}, {"type": "Canvas", "renderMode": "ScreenSpaceOverlay"} ],
  "children": [
    { "name": "Picture",
      "components": [ {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0},
                       "pivot": {"x": 0, "y": 0}, "anchoredPosition": {"x": 20, "y": 200}, "sizeDelta": {"x": 60, "y": 40}},
                      {"type": "Image", "sprite": "Art/red"} ] },
    { "name": "Icon",
      "components": [ {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0},
                       "pivot": {"x": 0, "y": 0}, "anchoredPosition": {"x": 30, "y": 100}, "sizeDelta": {"x": 60, "y": 60}},
                      {"type": "Image", "sprite": "UI/Icons/heart"} ] },
    { "name": "Shade",
      "components": [ {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0},
                       "pivot": {"x": 0, "y": 0}, "anchoredPosition": {"x": 160, "y": 270}, "sizeDelta": {"x": 60, "y": 60}},
                      {"type": "Image", "color": {"r": 0, "g": 0, "b": 0, "a": 1}} ],
      "children": [ { "name": "Hole",
                      "components": [ {"type": "RectTransform", "sizeDelta": {"x": 20, "y": 20}}, {"type": "HoleCut"} ] } ] },
    { "name": "List",
      "components": [ {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0},
                       "pivot": {"x": 0, "y": 0}, "anchoredPosition": {"x": 160, "y": 230}, "sizeDelta": {"x": 60, "y": 30}},
                      {"type": "RectMask2D"} ],
      "children": [ { "name": "Wide",
                      "components": [ {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0},
                                       "pivot": {"x": 0, "y": 0}, "sizeDelta": {"x": 120, "y": 30}},
                                      {"type": "Image", "color": {"r": 0, "g": 0.8, "b": 0, "a": 1}} ] } ] },
    { "name": "Label",
      "components": [ {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0},
                       "pivot": {"x": 0, "y": 0}, "anchoredPosition": {"x": 10, "y": 40}, "sizeDelta": {"x": 120, "y": 40}},
                      {"type": "Text", "text": "Kettlemoor 42", "fontSize": 20, "color": {"r": 1, "g": 1, "b": 1, "a": 1}} ] }
  ]
})";

TEST(ScreenshotTest, FrameShowsPictureTextAndPlaceholder) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    rendertest::ScratchAssets assets("screenshot");
    assets.Picture("Art/red", 60, 40, {230, 20, 20, 255});
    Sprites::SetDefaultPixelsPerUnit(1);  // one world unit per picture pixel, like the stage

    Engine engine;
    SdlWindow::Options options;
    options.width = 270;
    options.height = 480;
    options.hidden = true;
    auto window = SdlWindow::Open(options);
    ASSERT_TRUE(window) << "the dummy video driver should always open";
    Screen::SetResolution(window->width(), window->height());
    RenderHook hook(engine, window->renderer());

    // The camera sees 480 world units top to bottom: one unit per pixel, origin at the centre.
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->transform()->SetPosition({0, 0, -10});
    auto* cam = camObject->AddComponent<Camera>();
    cam->orthographicSize = 240;
    cam->backgroundColor = Color(0.2f, 0.2f, 0.2f);

    auto* picture = GameObject::Create("picture")->AddComponent<SpriteRenderer>();
    picture->sprite = Sprites::Load("Art/red");
    picture->transform()->SetPosition({-60, 120, 0});  // centre at pixel (75, 120)

    // Mirrored by flipX: its blue half shows on the left (centre at pixel (200, 60)).
    assets.SplitPicture("Art/halves", 40, 20, {230, 20, 20, 255}, {20, 20, 230, 255});
    auto* mirrored = GameObject::Create("mirrored")->AddComponent<SpriteRenderer>();
    mirrored->sprite = Sprites::Load("Art/halves");
    mirrored->flipX = true;
    mirrored->transform()->SetPosition({65, 180, 0});
    // Mirrored by a negative scale and turned a half turn: the red half comes back on the left.
    auto* turned = GameObject::Create("turned")->AddComponent<SpriteRenderer>();
    turned->sprite = Sprites::Load("Art/halves");
    turned->transform()->SetPosition({65, 140, 0});  // centre at pixel (200, 100)
    turned->transform()->SetLocalScale({-1, 1, 1});
    turned->transform()->SetEulerAngles({0, 0, 180});

    auto* crate = GameObject::Create("crate")->AddComponent<SpriteRenderer>();
    crate->sprite = Sprites::Load("Art/missing_crate");  // no file: a 100×100 placeholder
    ASSERT_TRUE(crate->sprite->placeholder);
    crate->transform()->SetPosition({60, -100, 0});  // covers pixels x 145..245, y 290..390

    assets.Text("UI/Panel/SamplePanel.json", kPanel);
    ASSERT_TRUE(Instantiate(Template::Load("UI/Panel/SamplePanel")));

    engine.Tick(1.0f / 60);
    EXPECT_EQ(window->renderer().framesRendered(), 1);

    const auto file = assets.root() / "shot.png";
    ASSERT_TRUE(window->renderer().SaveScreenshot(file.string()));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_TRUE(loaded);
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(shot->w, 270);
    ASSERT_EQ(shot->h, 480);

    const Color32 background(Color(0.2f, 0.2f, 0.2f));
    EXPECT_TRUE(Near(PixelOf(shot, 5, 5), background));
    EXPECT_TRUE(Near(PixelOf(shot, 75, 120), Color32(230, 20, 20)));
    EXPECT_TRUE(Near(PixelOf(shot, 46, 102), Color32(230, 20, 20)));  // just inside the picture's corner
    EXPECT_TRUE(Near(PixelOf(shot, 43, 120), background));            // just outside its left edge

    EXPECT_TRUE(Near(PixelOf(shot, 190, 60), Color32(20, 20, 230)));
    EXPECT_TRUE(Near(PixelOf(shot, 210, 60), Color32(230, 20, 20)));
    // x mirrored then turned 180°: the same as mirroring y only, so red stays on the left.
    EXPECT_TRUE(Near(PixelOf(shot, 190, 100), Color32(230, 20, 20)));
    EXPECT_TRUE(Near(PixelOf(shot, 210, 100), Color32(20, 20, 230)));

    // The canvas: picture at x 20..80, output y 240..280; the icon's placeholder at x 30..90, y 320..380.
    EXPECT_TRUE(Near(PixelOf(shot, 22, 242), Color32(230, 20, 20)));
    EXPECT_TRUE(Near(PixelOf(shot, 78, 278), Color32(230, 20, 20)));
    EXPECT_TRUE(Near(PixelOf(shot, 50, 285), background));
    EXPECT_TRUE(Near(PixelOf(shot, 36, 326), Color32(PlaceholderColor("heart"))));

    // The shade covers x 160..220, output y 150..210, except its 20×20 hole in the middle.
    EXPECT_TRUE(Near(PixelOf(shot, 165, 155), Color32(0, 0, 0)));
    EXPECT_TRUE(Near(PixelOf(shot, 215, 205), Color32(0, 0, 0)));
    EXPECT_TRUE(Near(PixelOf(shot, 190, 180), background)) << "the hole shows what lies under the shade";
    // The list clips its wide child to x 160..220 (output y 220..250).
    EXPECT_TRUE(Near(PixelOf(shot, 200, 235), Color32(0, 204, 0)));
    EXPECT_TRUE(Near(PixelOf(shot, 240, 235), background));

    const Color32 crateColour(PlaceholderColor("missing_crate"));
    EXPECT_TRUE(Near(PixelOf(shot, 156, 380), crateColour)) << PixelOf(shot, 156, 380);
    EXPECT_TRUE(Near(PixelOf(shot, 235, 300), crateColour));
    EXPECT_TRUE(Near(PixelOf(shot, 250, 340), background));
    // The name is written across the placeholder's middle: dark pixels there.
    int dark = 0;
    for (int y = 325; y < 355; ++y)
        for (int x = 150; x < 240; ++x) dark += PixelOf(shot, x, y).r < 80 ? 1 : 0;
    EXPECT_GT(dark, 40);

    int lit = 0;
    for (int y = 400; y < 440; ++y)
        for (int x = 10; x < 130; ++x) lit += PixelOf(shot, x, y).r > 150 ? 1 : 0;
    EXPECT_GT(lit, 60) << "the text area should not be blank";
    SDL_FreeSurface(shot);
    Sprites::SetDefaultPixelsPerUnit(100);
}

}  // namespace
