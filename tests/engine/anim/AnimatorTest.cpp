// Animator states, transitions, clip events and tracks, stepped frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Steps an Animator through the Window controller in eighth-second frames and checks states,
// sampled poses and clip events. Relay registers a handler for each event name, and the handlers
// append to the running fixture's list through the journal pointer. A typical test sets a
// parameter, calls Tick and then compares State, RootScale and Take. Parameters act on the next
// tick, so the order of setting, ticking and taking matters. Two further tests build controllers
// from JSON text instead.
constexpr float kStep = 0.125f;  // exact in binary: event times land on frames

// File scope lets Relay reach the list although AddComponent passes it nothing. It is null outside
// a running test, hence the check in the handler.
std::vector<std::string>* journal = nullptr;

/// Receives the clip events by name, as the game's relays do.
class Relay : public MonoBehaviour {
protected:
    // The relay passes itself as owner, which later lets UnregisterAll drop its handlers together.
    // Capturing the bare pointer is enough because the names are string literals and outlive the
    // loop.
    void Awake() override {
        for (const char* name : {"OnShowMid", "OnShowEnd", "OnTick", "OnHideEnd"})
            AnimationEvents::Register(this, name, [name] {
                if (journal) journal->push_back(name);
            });
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    // The resource root has to be set before SetControllerPath, which looks the controller up at
    // once. Fast mode is a static setting, so it is put into a known state here.
    void SetUp() override {
        journal = &events;
        Resources::SetRoot(KETTLEMOOR_TEST_DATA);
        Animator::SetFastMode(false);
        window = GameObject::Create("Window");
        GameObject::Create("Root", window->transform());
        window->AddComponent<Relay>();
        animator = window->AddComponent<Animator>();
        animator->SetControllerPath("anim/Window");
    }
    // The events list is declared after the engine and is therefore destroyed before it; clearing
    // journal first keeps a late handler from writing into a dead vector. The static settings go
    // back for tests that follow in the same process.
    void TearDown() override {
        journal = nullptr;
        Animator::SetFastMode(false);
        Resources::SetRoot(KETTLEMOOR_ASSETS_DIR);
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) e.Tick(kStep);
    }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo().name; }
    // Moves the list out and leaves an empty one, so each expectation sees just the events since
    // the previous call.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    float RootScale() const { return window->transform()->Find("Root")->localScale().x; }

    Engine e;
    GameObject* window = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, IntegerStartsTheShowClipWhoseEventsFireAtTheirTimes) {
    ASSERT_TRUE(animator->isInitialized());
    Tick(2);
    EXPECT_EQ(State(), "Idle");
    animator->SetInteger("show", 1);
    // One frame both takes the transition and advances the clip: 0.125 s of a 0.5 s clip is a
    // quarter, so the scale reads 0.25.
    Tick();  // 0.125 s into Show
    EXPECT_EQ(State(), "Show");
    EXPECT_NEAR(RootScale(), 0.25f, 1e-5f);
    EXPECT_TRUE(Take().empty());
    Tick();  // 0.25
    EXPECT_EQ(Take(), std::vector<std::string>{"OnShowMid"});
    Tick(2);  // 0.5: the end event, the last key
    EXPECT_EQ(Take(), std::vector<std::string>{"OnShowEnd"});
    EXPECT_FLOAT_EQ(RootScale(), 1);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1);
    Tick();  // exit time reached: on to the looping state
    EXPECT_EQ(State(), "Shown");
    Tick(4);  // 0.5 s into the loop
    EXPECT_EQ(Take(), std::vector<std::string>{"OnTick"});
    // Eight frames of 0.125 s make exactly one second, a full lap, so the event comes once.
    Tick(8);  // one more lap
    EXPECT_EQ(Take(), std::vector<std::string>{"OnTick"});
}

TEST_F(AnimatorTest, TriggerIsUsedUpByItsTransitionAndCanBeReset) {
    animator->SetInteger("show", 1);
    // Four frames play Show to its end, and the fifth moves on to Shown.
    Tick(5);
    animator->SetTrigger("hide");
    Tick();
    EXPECT_EQ(State(), "Hide");
    Tick(2);  // 0.375 s: the hide end has fired
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnShowMid", "OnShowEnd", "OnHideEnd"}));
    Tick();
    EXPECT_EQ(State(), "Idle");  // the trigger did not send it back to Hide
    Tick();
    EXPECT_EQ(State(), "Show");  // "show" is still 1

    animator->SetTrigger(Animator::StringToHash("hide"));
    // The trigger is set by hash and reset by name, which must reach the same parameter. No frame
    // runs in between, so no transition can see it.
    animator->ResetTrigger("hide");
    Tick();
    EXPECT_EQ(State(), "Show");
}

TEST_F(AnimatorTest, FastModeFiresEveryEventInOrderAtOnce) {
    Animator::SetFastMode(true);
    animator->SetInteger("show", 1);
    // A single frame enters the state, fires its events in time order and applies the final pose.
    Tick();
    EXPECT_EQ(State(), "Show");
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnShowMid", "OnShowEnd"}));
    EXPECT_FLOAT_EQ(RootScale(), 1);  // the clip's end pose
    Tick();
    EXPECT_EQ(State(), "Shown");
    EXPECT_EQ(Take(), std::vector<std::string>{"OnTick"});  // a looping clip fires once
    Tick(10);
    EXPECT_TRUE(Take().empty());
}

TEST_F(AnimatorTest, ReactivationRestartsFromTheDefaultState) {
    animator->SetInteger("show", 1);
    Tick(6);
    EXPECT_EQ(State(), "Shown");
    window->SetActive(false);
    Tick();
    window->SetActive(true);
    // Checked before another tick: activation itself restores the default state and the
    // parameter's initial 0.
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(animator->GetInteger("show"), 0);
    // Discards the events of the first run, so the next comparison covers the replay alone.
    Take();
    animator->SetInteger("show", 1);
    Tick(4);
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnShowMid", "OnShowEnd"}));  // the show clip replays
}

TEST_F(AnimatorTest, SpeedZeroPausesTimeAndEvents) {
    animator->SetInteger("show", 1);
    Tick();
    animator->SetSpeed(0);
    Tick(10);
    EXPECT_EQ(State(), "Show");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f, 1e-5f);
    EXPECT_TRUE(Take().empty());
    // Double speed turns a 0.125 s frame into 0.25 s, taking the clip from 0.125 to 0.375 s. That
    // crosses the mid event at 0.25 but not the end at 0.5.
    animator->SetSpeed(2);
    Tick();  // 0.125 + 0.25
    EXPECT_EQ(Take(), std::vector<std::string>{"OnShowMid"});
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndTime) {
    // The start is a fraction of the clip: 0.5 of 0.5 s is 0.25 s. The first frame then reaches
    // 0.375 s, scale 0.75, and the second reaches the end event.
    animator->Play("Show", -1, 0.5f);
    Tick();
    EXPECT_EQ(State(), "Show");
    EXPECT_NEAR(RootScale(), 0.75f, 1e-5f);
    EXPECT_TRUE(Take().empty());  // the mid event was before the starting point
    Tick();
    EXPECT_EQ(Take(), std::vector<std::string>{"OnShowEnd"});
}

TEST_F(AnimatorTest, MissingControllerMakesEveryCallANoOp) {
    // Must exist before the path is set, since the warning is logged during that call.
    LogCapture log;
    GameObject* go = GameObject::Create("Bare");
    auto* a = go->AddComponent<Animator>();
    a->SetControllerPath("anim/NoSuchController");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animator controller anim/NoSuchController not found"));
    EXPECT_FALSE(a->isInitialized());
    a->SetTrigger("hide");
    a->SetInteger("show", 1);
    a->Play("Show");
    Tick(3);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, "");
    EXPECT_EQ(a->GetInteger("show"), 0);
}

TEST_F(AnimatorTest, EventWithoutHandlerWarnsOncePerName) {
    window->GetComponent<Relay>()->SetEnabled(false);  // still registered: handlers are by owner, not by enabled
    AnimationEvents::UnregisterAll(window->GetComponent<Relay>());
    LogCapture log;
    animator->SetInteger("show", 1);
    Tick(5);
    // Sends the animator through Show a second time. Both events are passed twice, yet the count
    // stays at two because a name already warned about is remembered across the rebind.
    animator->Rebind();
    animator->SetInteger("show", 1);
    Tick(5);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);  // OnShowMid and OnShowEnd, once each
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animation event OnShowEnd on Window has no handler"));
}

TEST_F(AnimatorTest, HandlerMayDeactivateTheAnimatorsObject) {
    // Registering the same owner and name again replaces the journaling handler, which is why even
    // OnShowMid is absent from the list below. The object goes inactive in the middle of event
    // delivery, and the remaining frames must not continue the clip.
    AnimationEvents::Register(window->GetComponent<Relay>(), "OnShowMid", [this] { window->SetActive(false); });
    animator->SetInteger("show", 1);
    Tick(4);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_TRUE(Take().empty());  // OnShowEnd never came
}

TEST_F(AnimatorTest, TracksDriveAlphaAndActiveOfChildren) {
    // Alpha is interpolated between its keys, so 0.25 s gives 0.25. The active track is stepped:
    // it holds 0 until the key at 0.5 s is reached.
    const char* text = R"({
      "states": [{"name": "Fade", "clip": {"length": 1, "tracks": [
        {"path": "Panel", "property": "alpha", "keys": [[0, 0], [1, 1]]},
        {"path": "Badge", "property": "active", "keys": [[0, 0], [0.5, 1]]}]}}]})";
    std::string error;
    auto controller = AnimatorController::FromJson(text, "fade", &error);
    ASSERT_NE(controller, nullptr) << error;
    GameObject* root = GameObject::Create("Popup");
    GameObject* panel = GameObject::CreateWithTransform("Panel", std::make_unique<RectTransform>(), root->transform());
    auto* group = panel->AddComponent<CanvasGroup>();
    GameObject* badge = GameObject::Create("Badge", root->transform());
    auto* a = root->AddComponent<Animator>();
    a->SetController(controller);
    Tick(2);  // 0.25 s
    EXPECT_NEAR(group->alpha(), 0.25f, 1e-5f);
    EXPECT_FALSE(badge->activeSelf());
    Tick(2);  // 0.5 s
    EXPECT_TRUE(badge->activeSelf());
    // Runs to 1.5 s, past the last key, where the alpha holds its final value.
    Tick(8);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
}

TEST_F(AnimatorTest, ControllerErrorsAreReported) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Every entry must yield a null controller and exactly this message, so rewording an error
    // means changing the table too.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"({"states": []})", "\"states\" must list at least one state"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})",
         "a transition goes to unknown state \"B\""},
        {R"({"states": [{"name": "A", "clip": {"length": 1, "tracks": [{"property": "wobble"}]}}]})",
         "clip A: unknown track property \"wobble\""},
        {R"({"parameters": [{"name": "p", "type": "int"}], "states": [{"name": "A"}],
             "transitions": [{"from": "Any", "to": "A", "conditions": [{"parameter": "p", "mode": "Most"}]}]})",
         "unknown condition mode \"Most\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(AnimatorController::FromJson(c.text, "t", &error), nullptr) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
