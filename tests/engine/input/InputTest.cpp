// Injected touches, keys and mouse becoming per-frame state, and the gesture recogniser on top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

// Feeds raw touches, keys and mouse events into Input and checks the state that each engine frame
// makes of them, then checks the gestures a GestureRecognizer derives from that state. Injected
// events wait until Tick, so a test injects, ticks and then reads. Input is static and outlives
// the fixture's Engine, hence the resets around each test. The gesture fixture records every
// gesture as a short string such as "tap#0", and Take empties that record.
constexpr float kStep = 1.0f / 60;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    // Mouse-as-touch is a static setting too; left on, it would create touches in later mouse
    // tests.
    void TearDown() override {
        Input::SetMouseAsTouch(false);
        Input::Reset();
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) e.Tick(kStep);
    }
    Engine e;
};

TEST_F(InputTest, TouchPhasesAdvanceOnePerFrame) {
    Input::InjectTouch(3, TouchPhase::Began, {10, 20});
    Tick();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    // No event was injected for this frame, so a finger still held down becomes Stationary.
    Tick();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Input::InjectTouch(3, TouchPhase::Moved, {15, 20});
    Input::InjectTouch(3, TouchPhase::Moved, {18, 24});  // merged into one frame's move
    Tick();
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(t.position.x, 18);
    // The delta spans the whole frame, from the last reported position (10,20) to (18,24), not
    // just the second of the merged moves.
    EXPECT_FLOAT_EQ(t.deltaPosition.x, 8);
    EXPECT_FLOAT_EQ(t.deltaPosition.y, 4);

    Input::InjectTouch(3, TouchPhase::Ended, {18, 24});
    Tick();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // Ended is visible for exactly one frame, after which the touch leaves the list.
    Tick();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, PressAndReleaseBetweenTwoTicksAreSeenInTwoFrames) {
    Input::InjectTouch(0, TouchPhase::Began, {5, 5});
    Input::InjectTouch(0, TouchPhase::Ended, {5, 5});
    Input::InjectKey(KeyCode::Space, true);
    Input::InjectKey(KeyCode::Space, false);
    // The releases are held back although they are already queued. If both were applied in one
    // frame, a quick tap would never show as pressed.
    Tick();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Tick();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    Tick();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, MouseDrivesFingerZeroWhenAsked) {
    Input::SetMouseAsTouch(true);
    Input::InjectMouseMove({100, 200});
    Input::InjectMouseButton(0, true);
    Tick();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 100);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 200);

    Input::InjectMouseMove({130, 200});
    Tick();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The mouse moved 30 units and the axis reports a tenth of that.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);

    Input::InjectMouseButton(0, false);
    Tick();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, AxesFromKeysAndUnknownAxisIsAnError) {
    Input::InjectKey(KeyCode::LeftArrow, true);
    Input::InjectKey(KeyCode::W, true);
    Tick();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);
    // The capture precedes the first bad request because the error is logged once per axis name;
    // the second request returns 0 silently.
    LogCapture log;
    EXPECT_FLOAT_EQ(Input::GetAxis("Jump"), 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Jump"), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(InputTest, StateFromAnEarlierEngineIsGone) {
    Input::InjectTouch(1, TouchPhase::Began, {1, 1});
    Tick();
    ASSERT_EQ(Input::touchCount(), 1);
    // Shutting the engine down must drop the touch that is still held; otherwise the next engine
    // would start with a finger nobody lifts.
    e.Shutdown();
    {
        Engine next;
        Input::InjectKey(KeyCode::A, true);
        next.Tick(kStep);
        EXPECT_EQ(Input::touchCount(), 0);
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    }
}

// ---------------------------------------------------------------- gestures

class GestureTest : public InputTest {
protected:
    // The base call comes first, so the recogniser starts on clean input. Both limits are set here
    // because the cases below are built around 10 units and half a second.
    void SetUp() override {
        InputTest::SetUp();
        recognizer = GameObject::Create("Gestures")->AddComponent<GestureRecognizer>();
        recognizer->moveThreshold = 10;
        recognizer->tapMaxDuration = 0.5f;
        recognizer->onGesture = [this](const Gesture& g) { seen.push_back(Describe(g)); };
    }
    static std::string Describe(const Gesture& g) {
        // Indexed by the numeric value of the gesture type, so the order must follow the enum; a
        // type inserted there shifts the names. The number after the # is the recogniser's slot,
        // not the finger id.
        static const char* names[] = {"down", "move", "up", "tap", "dragBegin", "dragMove", "dragEnd"};
        return std::string(names[static_cast<int>(g.type)]) + "#" + std::to_string(g.fingerIndex);
    }
    std::vector<std::string> Take() { return std::exchange(seen, {}); }
    GestureRecognizer* recognizer = nullptr;
    std::vector<std::string> seen;
};

TEST_F(GestureTest, TapOrDragDependsOnTheMoveThresholdAndTime) {
    struct Case {
        const char* name;
        float moveBy;
        int holdFrames;
        std::vector<std::string> atRelease;
    };
    // The distances sit one unit either side of the threshold of 10. Forty frames at 60 per second
    // are about 0.67 s, beyond the 0.5 s allowed for a tap, so that case ends with a plain up.
    const Case cases[] = {
        {"still", 0, 1, {"up#0", "tap#0"}},
        {"inside threshold", 9, 1, {"up#0", "tap#0"}},
        {"past threshold", 11, 1, {"up#0", "dragEnd#0"}},
        {"held too long", 0, 40, {"up#0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input::InjectTouch(0, TouchPhase::Began, {100, 100});
        Tick();
        EXPECT_EQ(Take(), std::vector<std::string>{"down#0"});
        if (c.moveBy > 0) {
            Input::InjectTouch(0, TouchPhase::Moved, {100 + c.moveBy, 100});
            Tick();
            auto moved = Take();
            ASSERT_FALSE(moved.empty());
            EXPECT_EQ(moved.front(), "move#0");
            // Past the threshold the same frame reports both the move and the start of the drag;
            // inside it, only the move.
            EXPECT_EQ(moved.size(), c.moveBy > 10 ? 2u : 1u);
        }
        Tick(c.holdFrames);
        // Clears whatever the holding frames reported, so the last comparison covers the release
        // alone.
        Take();
        Input::InjectTouch(0, TouchPhase::Ended, {100 + c.moveBy, 100});
        Tick();
        EXPECT_EQ(Take(), c.atRelease);
    }
}

TEST_F(GestureTest, DragReportsBeginMoveEndWithPositions) {
    std::vector<Gesture> drags;
    // One handler serves all three callbacks, so the list keeps their order. It refers to a local
    // vector and is only called while this test ticks.
    recognizer->onDragBegin = recognizer->onDragMove =
        recognizer->onDragEnd = [&](const Gesture& g) { drags.push_back(g); };
    Input::InjectTouch(0, TouchPhase::Began, {0, 0});
    Tick();
    Input::InjectTouch(0, TouchPhase::Moved, {20, 0});
    Tick();
    Input::InjectTouch(0, TouchPhase::Moved, {25, 5});
    Input::InjectTouch(0, TouchPhase::Moved, {30, 5});  // moves within one frame merge
    Tick();
    Input::InjectTouch(0, TouchPhase::Ended, {30, 5});
    Tick();
    ASSERT_EQ(drags.size(), 3u);
    EXPECT_EQ(drags[0].type, GestureType::DragBegin);
    // The drag begins where the finger is when it passes the threshold, at 20, while startPosition
    // keeps the touch-down point.
    EXPECT_FLOAT_EQ(drags[0].position.x, 20);
    EXPECT_EQ(drags[1].type, GestureType::DragMove);
    // Measured from the previous frame's 20 to the merged position of 30.
    EXPECT_FLOAT_EQ(drags[1].deltaPosition.x, 10);
    EXPECT_FLOAT_EQ(drags[1].deltaPosition.y, 5);
    EXPECT_EQ(drags[2].type, GestureType::DragEnd);
    EXPECT_FLOAT_EQ(drags[2].startPosition.x, 0);
}

TEST_F(GestureTest, TwoFingersAreFollowedApart) {
    Input::InjectTouch(7, TouchPhase::Began, {10, 10});
    Tick();
    Input::InjectTouch(9, TouchPhase::Began, {300, 300});
    Tick();
    // Slots are handed out in order of landing: finger 7 gets 0 and finger 9 gets 1.
    EXPECT_EQ(Take(), (std::vector<std::string>{"down#0", "down#1"}));
    EXPECT_EQ(recognizer->activeFingerCount(), 2);

    // The first finger drags away while the second taps.
    Input::InjectTouch(7, TouchPhase::Moved, {60, 10});
    // Lifting at (302,301) is a shift of about 2.2 units, well within the threshold, so it still
    // counts as a tap.
    Input::InjectTouch(9, TouchPhase::Ended, {302, 301});
    Tick();
    EXPECT_EQ(Take(), (std::vector<std::string>{"move#0", "dragBegin#0", "up#1", "tap#1"}));

    // A finger landing now takes the freed slot 1; the first keeps slot 0 until it lifts.
    Input::InjectTouch(4, TouchPhase::Began, {50, 50});
    Tick();
    Input::InjectTouch(7, TouchPhase::Ended, {60, 10});
    Tick();
    EXPECT_EQ(Take(), (std::vector<std::string>{"down#1", "up#0", "dragEnd#0"}));
}

TEST_F(GestureTest, DisabledRecogniserReportsNothing) {
    recognizer->SetEnabled(false);
    Input::InjectTouch(0, TouchPhase::Began, {0, 0});
    Input::InjectTouch(0, TouchPhase::Ended, {0, 0});
    // Two frames are needed, since the press and the release are delivered one per frame.
    Tick(2);
    EXPECT_TRUE(Take().empty());
}

}  // namespace
