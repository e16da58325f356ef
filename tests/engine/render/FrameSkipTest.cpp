// A still screen is drawn and shown once; anything that changes the picture draws and shows it again.
// Through a real window on SDL's dummy video driver (software renderer), stepped and presented per frame.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>

#include "engine/Engine.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/render/SdlWindow.h"
#include "engine/tween/Tween.h"
#include "engine/twod/Camera.h"
#include "engine/twod/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {

// An overlay canvas with a label, a badge, a pop-up and a panel whose inner part an animator grows.
const char* const kHud = R"({
  "name": "Hud",
  "components": [ {"type": "RectTransform"}, {"type": "Canvas", "renderMode": "ScreenSpaceOverlay"} ],
  "children": [
    { "name": "Label",
      "components": [ {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0},
                       "pivot": {"x": 0, "y": 0}, "anchoredPosition": {"x": 10, "y": 10}, "sizeDelta": {"x": 150, "y": 30}},
                      {"type": "Text", "text": "Ready", "fontSize": 18, "color": {"r": 1, "g": 1, "b": 1, "a": 1}} ] },
    { "name": "Badge",
      "components": [ {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0},
                       "pivot": {"x": 0, "y": 0}, "anchoredPosition": {"x": 10, "y": 150}, "sizeDelta": {"x": 40, "y": 40}},
                      {"type": "Image", "color": {"r": 0, "g": 0.8, "b": 0, "a": 1}} ] },
    { "name": "Pop",
      "components": [ {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0},
                       "pivot": {"x": 0, "y": 0}, "anchoredPosition": {"x": 60, "y": 150}, "sizeDelta": {"x": 40, "y": 40}},
                      {"type": "Image", "color": {"r": 1, "g": 1, "b": 0, "a": 1}} ] },
    { "name": "Panel",
      "components": [ {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0},
                       "pivot": {"x": 0, "y": 0}, "anchoredPosition": {"x": 120, "y": 150}, "sizeDelta": {"x": 40, "y": 40}}],
      "children": [ { "name": "Root",
                      "components": [ {"type": "RectTransform", "sizeDelta": {"x": 40, "y": 40}},
                                      {"type": "Image", "color": {"r": 0, "g": 0, "b": 1, "a": 1}} ] } ] }
  ]
})";

// The track's path is relative to the object that holds the Animator, so "Root" is found under
// Panel. The scale grows from 0.2 to 1 in 0.25 s, which is 15 frames of 1/60 s.
const char* const kGrow = R"({
  "clips": { "Grow": { "length": 0.25,
                       "tracks": [{"path": "Root", "property": "localScale", "keys": [[0, [0.2, 0.2, 1]], [0.25, [1, 1, 1]]]}] } },
  "states": [ {"name": "Grow", "clip": "Grow"} ]
})";

// A fixed step makes the frame counts below repeatable, whatever the real speed of the machine.
constexpr float kStep = 1.0f / 60;

// Sets up a scene that stands still by itself, so that a rise in the draw or present counter comes
// from what a test did. The members are public because the Change lambdas further down, which are
// not members, reach into them.
class FrameSkipTest : public ::testing::Test {
public:
    void SetUp() override {
        // Must be set before the window is opened, since SDL picks its video driver when video
        // starts.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        assets.Picture("Art/red", 40, 40, {230, 20, 20, 255});
        assets.Picture("Art/blue", 40, 40, {20, 20, 230, 255});
        assets.Text("UI/Hud.json", kHud);
        assets.Text("Anim/Grow.json", kGrow);
        // With one pixel per unit the 40-pixel pictures cover 40 world units. The setting is
        // static, so TearDown puts 100 back.
        Sprites::SetDefaultPixelsPerUnit(1);
        SdlWindow::Options options;
        options.width = 200;
        options.height = 200;
        options.hidden = true;
        window = SdlWindow::Open(options);
        // A fatal failure here ends SetUp and googletest skips the test body, so tests may use the
        // window unchecked. TearDown still runs and copes with the empty pointers.
        ASSERT_TRUE(window);
        Screen::SetResolution(window->width(), window->height());
        hook = std::make_unique<RenderHook>(engine, window->renderer());

        GameObject* camObject = GameObject::Create("Main Camera");
        camObject->SetTag("MainCamera");
        camObject->transform()->SetPosition({0, 0, -10});
        camera = camObject->AddComponent<Camera>();
        // This is half the view height: 2 x 100 units over 200 pixels.
        camera->orthographicSize = 100;  // one world unit per pixel
        camera->backgroundColor = Color(0.2f, 0.2f, 0.2f);
        crate = GameObject::Create("crate")->AddComponent<SpriteRenderer>();
        crate->sprite = Sprites::Load("Art/red");
        // World (0, 0) is pixel (100, 100) and pixel rows count downwards, hence 100 + 50 and 100
        // - 50.
        crate->transform()->SetPosition({50, 50, 0});  // centre at pixel (150, 50)

        GameObject* hud = Instantiate(Template::Load("UI/Hud"));
        ASSERT_TRUE(hud);
        // These pointers are borrowed: the scene owns the objects, and the fixture never deletes
        // them.
        label = hud->transform()->Find("Label")->GetComponent<Text>();
        badge = hud->transform()->Find("Badge")->GetComponent<Image>();
        pop = hud->transform()->Find("Pop")->gameObject();
        panel = hud->transform()->Find("Panel")->gameObject();
        ASSERT_TRUE(label && badge && pop && panel);
    }
    // The hook was built on the window's renderer, so it has to go before the window does.
    void TearDown() override {
        hook.reset();
        window.reset();
        Sprites::SetDefaultPixelsPerUnit(100);
    }

    /// One frame of the desktop loop: tick (draws at the Draw step), then show.
    void Step(int frames = 1) {
        // The tick comes first because it draws the picture that Present then shows.
        for (int i = 0; i < frames; ++i) {
            engine.Tick(kStep);
            window->Present();
        }
    }
    // Both counters run from the opening of the window, so tests compare totals or the difference
    // from a value read earlier.
    int Drawn() { return window->renderer().framesDrawn(); }
    int Presented() { return window->renderer().framesPresented(); }
    /// The whole backbuffer as bytes (what a screenshot saves).
    std::string Picture() {
        // The caller owns the captured surface, so the bytes are copied out before it is freed.
        // Pitch times height takes in any padding at the row ends. A failed capture gives an empty
        // string, which the still-screen test rules out before comparing.
        SDL_Surface* s = window->renderer().CaptureSurface();
        if (!s) return {};
        std::string bytes(static_cast<const char*>(s->pixels), size_t(s->pitch) * size_t(s->h));
        SDL_FreeSurface(s);
        return bytes;
    }

    // Declared first and so destroyed last: the scratch assets outlast the engine and the window.
    rendertest::ScratchAssets assets{"frameskip"};
    Engine engine;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<RenderHook> hook;
    Camera* camera = nullptr;
    SpriteRenderer* crate = nullptr;
    Text* label = nullptr;
    Image* badge = nullptr;
    GameObject* pop = nullptr;
    GameObject* panel = nullptr;
    // Stays null until the "Destroyed" change creates its first object.
    GameObject* spark = nullptr;
};

TEST_F(FrameSkipTest, StillScreenIsDrawnAndShownOnceAndReadsTheSame) {
    Step();
    const std::string first = Picture();
    ASSERT_FALSE(first.empty());
    Step(59);
    // 1 + 59 frames went through the renderer, yet one was drawn and one shown. Taking the picture
    // in between did not cause a redraw.
    EXPECT_EQ(window->renderer().framesRendered(), 60);
    EXPECT_EQ(Drawn(), 1);
    EXPECT_EQ(Presented(), 1);
    EXPECT_TRUE(Picture() == first) << "a screenshot of a still screen shows the frame on screen";
    EXPECT_EQ(window->renderer().ReadPixel(150, 50), Color32(230, 20, 20, 255));
}

// The name becomes the test's suffix and also singles out "ScreenSize" in the test body. The frame
// passed to apply runs from 1 to 6, and apply is called before that frame is ticked.
struct Change {
    const char* name;
    std::function<void(FrameSkipTest&, int frame)> apply;
};
// googletest finds this by overload and prints the name in failure messages instead of the raw
// bytes of the struct.
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class EveryChangeTest : public FrameSkipTest, public ::testing::WithParamInterface<Change> {};

TEST_P(EveryChangeTest, IsDrawnAndShownEveryFrameThenStopsWhenStill) {
    Step();
    ASSERT_EQ(Drawn(), 1);
    // Each call must leave the picture different from the frame before, or the frame is skipped
    // and the count falls behind. After frame 3, for example, both counters must read 4.
    for (int i = 1; i <= 6; ++i) {
        GetParam().apply(*this, i);
        Step();
        EXPECT_EQ(Drawn(), 1 + i) << "frame " << i;
        EXPECT_EQ(Presented(), 1 + i) << "frame " << i;
    }
    // Pictures that settle at a new size are drawn once more, from their copy kept at that size.
    const int settle = std::string(GetParam().name) == "ScreenSize" ? 1 : 0;
    Step(10);
    // One first frame plus six changes make 7, or 8 for "ScreenSize" with its extra settling
    // frame.
    EXPECT_EQ(Drawn(), 7 + settle);
    EXPECT_EQ(Presented(), 7 + settle);
    // Ten more still frames show that the settling redraw happens once and does not repeat.
    Step(10);
    EXPECT_EQ(Drawn(), 7 + settle);
}

// The values are chosen so that frame 1 already differs from SetUp's scene: the crate starts red
// and turns blue, the pop-up starts visible and is hidden, the background's red goes from 0.2 to
// 0.1. Later frames alternate or count upwards, so no two neighbouring frames match.
INSTANTIATE_TEST_SUITE_P(
    Changes, EveryChangeTest,
    ::testing::Values(
        Change{"Text", [](FrameSkipTest& t, int i) { t.label->SetText("Score " + std::to_string(i)); }},
        Change{"Colour", [](FrameSkipTest& t, int i) { t.badge->SetColor(Color(0.1f * float(i), 0.8f, 0, 1)); }},
        Change{"Alpha", [](FrameSkipTest& t, int i) { t.badge->SetColor(Color(0, 0.8f, 0, i % 2 ? 0.5f : 0.9f)); }},
        Change{"SpriteSwap",
               [](FrameSkipTest& t, int i) { t.crate->sprite = Sprites::Load(i % 2 ? "Art/blue" : "Art/red"); }},
        Change{"Move",
               [](FrameSkipTest& t, int i) {
                   // A quarter of a pixel per frame: even a move smaller than a pixel has to be
                   // drawn.
                   t.crate->transform()->SetPosition({50.0f + 0.25f * float(i), 50, 0});
               }},
        Change{"AppearVanish", [](FrameSkipTest& t, int i) { t.pop->SetActive(i % 2 == 0); }},
        Change{"Destroyed",
               [](FrameSkipTest& t, int i) {
                   // One new object a frame, the one before destroyed.
                   if (t.spark) DestroyImmediate(t.spark);
                   t.spark = GameObject::Create("spark");
                   t.spark->AddComponent<SpriteRenderer>()->sprite = Sprites::Load("Art/blue");
                   // x runs from -45 to -20 in steps of 5, so the replacement never sits where the
                   // destroyed object was.
                   t.spark->transform()->SetPosition({-50.0f + float(i * 5), -50, 0});
               }},
        Change{"Background",
               [](FrameSkipTest& t, int i) { t.camera->backgroundColor = Color(0.1f * float(i), 0.2f, 0.2f); }},
        Change{"ScreenSize", [](FrameSkipTest&, int i) { Screen::SetResolution(200 + i, 200); }}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST_F(FrameSkipTest, TweenIsShownEveryFrameUntilItEnds) {
    Step();
    Tween move = Tween::Move(crate->transform(), {80, 50, 0}, 0.25f);
    Tween fade = Tween::Fade(badge, 0.2f, 0.25f);
    int frames = 0;
    // The cap of 100 keeps a tween that never ends from hanging the test.
    while (move.IsActive() && frames < 100) {
        const int before = Drawn();
        Step();
        ++frames;
        EXPECT_EQ(Drawn(), before + 1) << "tween frame " << frames;
    }
    // 0.25 s at 1/60 s per frame is 15 frames; one either way allows for rounding in the summed
    // time.
    EXPECT_GE(frames, 14);
    EXPECT_LE(frames, 16);
    EXPECT_EQ(Presented(), Drawn());
    const int atEnd = Drawn();
    Step(20);
    EXPECT_EQ(Drawn(), atEnd) << "a finished tween leaves a still screen";
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(FrameSkipTest, AnimatorIsShownWhileItsClipMovesThings) {
    Step();
    auto* animator = panel->AddComponent<Animator>();
    animator->SetControllerPath("Anim/Grow");
    // The first frame plus these 14 make the 15 expected draws.
    Step(14);  // the clip runs 0.25 s: 15 frames
    EXPECT_EQ(Drawn(), 15);
    // The clip ends within these frames. The count is read afterwards instead of being fixed, so
    // the exact last frame does not matter.
    Step(5);
    const int settled = Drawn();
    Step(20);
    EXPECT_EQ(Drawn(), settled) << "a clip that has ended draws nothing new";
}

TEST_F(FrameSkipTest, ExposedWindowAndDrawingByHandShowTheFrameAgain) {
    Step(5);
    ASSERT_EQ(Presented(), 1);
    // The window system says the window was uncovered: its content must be shown again.
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    // The event has to carry this window's id to count as its own.
    e.window.windowID = SDL_GetWindowID(window->window());
    SDL_PushEvent(&e);
    // The queued event takes effect only when polled, so this comes before the next frames.
    window->PollEvents();
    Step(3);
    // Of the three frames only the first is drawn and shown again: 1 + 1 = 2.
    EXPECT_EQ(Drawn(), 2);
    EXPECT_EQ(Presented(), 2);

    // A tool draws over the backbuffer between frames: the next frame is the scene again.
    window->renderer().Clear(Color(0, 1, 0));
    EXPECT_EQ(window->renderer().ReadPixel(150, 50), Color32(0, 255, 0, 255));
    Step();
    // Nothing in the scene changed, but drawing by hand made the kept frame stale, so this step
    // draws a third time and the crate's red replaces the green.
    EXPECT_EQ(Drawn(), 3);
    EXPECT_EQ(window->renderer().ReadPixel(150, 50), Color32(230, 20, 20, 255));
}

}  // namespace
