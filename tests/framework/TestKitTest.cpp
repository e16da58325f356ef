// The shared test kit: the event counter, frame stepping by seconds, and taps and drags on UI
// elements and at world points, each checked against what the engine actually delivers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/twod/Camera.h"
#include "framework/event/EventManager.h"
#include "tests/common/EventCounter.h"
#include "tests/common/FrameStepper.h"
#include "tests/common/Pointer.h"
#include "tests/engine/ui/UiTestUtil.h"

namespace {

using namespace engine;

class KitPing : public EventSubject<KitPing> {
public:
    int value = 0;
};

// Fetches an event object, fills it and then sends it. The value has to be set before Trigger,
// since listeners run on what the object holds at that point.
void Send(int value) {
    auto e = EventManager::Instance()->TriggerEvent<KitPing>();
    e->value = value;
    e->Trigger();
}

TEST(TestKitEventCounter, CountsWhileItLivesAndKeepsTheLastPayload) {
    {
        // The inner block ends the counter's life before the listener count is read.
        testkit::EventCounter<KitPing> pings;
        EXPECT_EQ(pings.count, 0);
        EXPECT_FALSE(pings.last);
        Send(3);
        Send(7);
        EXPECT_EQ(pings.count, 2);
        ASSERT_TRUE(pings.last);
        EXPECT_EQ(pings.last->value, 7);
        // Reset sets the count back to 0 but keeps listening, so the next event counts as 1.
        pings.Reset();
        EXPECT_EQ(pings.count, 0);
        Send(1);
        EXPECT_EQ(pings.count, 1);
    }
    EXPECT_EQ(EventManager::Instance()->ListenerCount<KitPing>(), 0u) << "a gone counter stops listening";
}

TEST(TestKitFrameStepper, SecondsBecomeWholeFramesOfTheStep) {
    Engine e;
    int hooks = 0;
    // The hook is called by the stepper after each frame, so its count must match the engine's own
    // frame counter.
    testkit::FrameStepper frames(testkit::kFrameStep, [&] { ++hooks; });
    const int start = Time::frameCount();
    // Half a second gives 30 frames, as the kit's standard step is 1/60 s. With a step of 0.25 s,
    // one second adds 4 more and makes 34.
    frames.Seconds(0.5);
    EXPECT_EQ(Time::frameCount() - start, 30);
    EXPECT_EQ(hooks, 30) << "the hook runs after every frame";
    frames.SetStep(0.25f);
    frames.Seconds(1);
    EXPECT_EQ(Time::frameCount() - start, 34);
    EXPECT_NEAR(Time::time(), 0.5 + 1.0, 1e-4);
    frames.Seconds(0);
    EXPECT_EQ(Time::frameCount() - start, 34);
}

class TestKitPointer : public uitest::UiTest {
protected:
    testkit::FrameStepper frames;
};

TEST_F(TestKitPointer, TapAndDragReachAnElementOffTheCentre) {
    Canvas* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    // The position is relative to the middle of the 400 x 800 screen and y points up, so the
    // button's centre is at (80, 650). An element in the middle would hide a mistake in that
    // conversion.
    Button* button = MakeButton("Btn", canvas, {-120, 250}, {80, 60}, &clicks);
    RectTransform* handle = MakeRect("Handle", canvas, {100, -200}, {60, 60});
    handle->gameObject()->AddComponent<Image>();
    Record(handle);
    frames.Frames(1);

    const Vector2 centre = testkit::ScreenCentre(button);
    EXPECT_FLOAT_EQ(centre.x, 200 - 120);
    EXPECT_FLOAT_EQ(centre.y, 400 + 250);
    testkit::Tap(frames, button);
    EXPECT_EQ(clicks, 1);

    // The pointer starts at the handle's centre, 30 px from its edge. It is 20 px away after the
    // first move and 40 px after the second, so the exit falls between the first and second drag
    // events.
    testkit::Drag(frames, handle, {0, 80}, 4);
    // Four moves of 20 px: the first passes the drag threshold; the pointer leaves the 60 px handle
    // on its way and the drag goes on.
    const std::vector<std::string> want{"Handle:enter", "Handle:down", "Handle:potential", "Handle:begin",
                                        "Handle:drag",  "Handle:exit", "Handle:drag",      "Handle:drag",
                                        "Handle:drag",  "Handle:up",   "Handle:end"};
    EXPECT_EQ(events, want);
}

TEST_F(TestKitPointer, WorldTapsAndDragsReachTheGestureRecogniser) {
    GameObject* camera = GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0, 0, -10});
    camera->AddComponent<Camera>()->orthographicSize = 400;  // one world unit per pixel on 400 x 800
    auto* gestures = GameObject::Create("Gestures")->AddComponent<GestureRecognizer>();
    std::vector<Gesture> seen;
    gestures->onGesture = [&](const Gesture& g) { seen.push_back(g); };

    // At one unit per pixel, world (50, -100) is screen (250, 300), measured from the screen's
    // middle at (200, 400).
    testkit::TapWorld(frames, {50, -100, 0});
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().type, GestureType::Tap);
    EXPECT_NEAR(seen.back().position.x, 200 + 50, 1e-3);
    EXPECT_NEAR(seen.back().position.y, 400 - 100, 1e-3);

    seen.clear();
    testkit::DragWorld(frames, {0, 0, 0}, {0, 120, 0}, 3);
    std::vector<GestureType> kinds;
    // Leaves out the gestures reported between begin and end. Taps are kept in the list, so a drag
    // that is also taken for a tap fails the comparison.
    for (const Gesture& g : seen)
        if (g.type == GestureType::DragBegin || g.type == GestureType::DragEnd || g.type == GestureType::Tap)
            kinds.push_back(g.type);
    EXPECT_EQ(kinds, (std::vector<GestureType>{GestureType::DragBegin, GestureType::DragEnd}));
    ASSERT_FALSE(seen.empty());
    // The last gesture must carry the end point of the drag: world y 120 is screen y 520.
    EXPECT_NEAR(seen.back().position.y, 400 + 120, 1e-3);
}

}  // namespace
