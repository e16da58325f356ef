// The scene switch frame by frame: the loading bar's values, the step functions' calls, the finish,
// the drag threshold, and a second switch replacing the first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "tests/app/GameShellFixture.h"

using gameshell::GameShellFixture;

namespace {

// Drives scene switches one frame at a time and checks the loading bar, the calls of the step
// functions and the scene that ends up active. SetUp starts the game before it takes the scene
// manager. A test then begins a switch whose callbacks write into the shared steps list, and ticks
// until the switch is done. RecordBar samples the bar after each of those frames, while lastBar
// gives its value at one moment.
class ChangeSceneTest : public GameShellFixture {
protected:
    void SetUp() override {
        GameShellFixture::SetUp();
        StartGame();
        scenes = ChangeSceneManager::Instance();
    }
    /// The bar after each frame until the switch is over (the frame that ends it included).
    std::vector<float> RecordBar(int maxFrames = 100) {
        std::vector<float> bars;
        // The end is tested before each tick, so the frame that finishes the switch is still
        // recorded. The limit turns a switch that hangs into a size mismatch instead of an endless
        // loop.
        for (int i = 0; i < maxFrames && !SwitchDone(); ++i) {
            Tick();
            bars.push_back(lastBar());
        }
        return bars;
    }
    // -1 lies outside the bar's range, so a missing window cannot pass for an empty bar.
    float lastBar() const {
        UILoading* loading = Loading();
        return loading ? loading->LoadingProgress() : -1;
    }

    ChangeSceneManager* scenes = nullptr;
    std::vector<std::string> steps;
};

// A wrong length prints all values and returns before the loop could index past the expected ones.
// The tolerance allows for float rounding.
void ExpectBars(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "frame " << i + 1;
}

TEST_F(ChangeSceneTest, TheBarRunsThroughTheLoadAndThenFollowsThePostLoadSteps) {
    engine::Screen::SetDpi(320);
    std::vector<int> calls;
    // After the scene name come the load step, its finish, the post-load step and its finish. The
    // recorded texts hold the call count or the bar at that moment, which proves the order between
    // the callbacks.
    scenes->ChangeNextScene(
        "MainScene", nullptr, [&] { steps.push_back("finished " + std::to_string(calls.size())); },
        [&](int progress) {
            // The returned value is handed back in the next call, and the step is over once it
            // reaches 100.
            calls.push_back(progress);
            return progress + 40;
        },
        [&] { steps.push_back("post finished " + std::to_string(lastBar())); }, true);
    ASSERT_NE(Loading(), nullptr);
    EXPECT_TRUE(Loading()->IsActive) << "opened at once";
    EXPECT_FLOAT_EQ(lastBar(), 0);

    // Frames 1-2 pass through "Empty"; frame 3 starts the scene load and steps the bar twice (in the
    // frame and at its end), frame 4 once more; the scene is in at the end of frame 4 and the bar holds
    // at half while the unload runs in frame 5. The post-load step gets 0, 40, 80 and stops at 120.
    ExpectBars(RecordBar(), {0, 0, 0.1f, 0.15f, 0.5f, 0.7f, 0.9f, 1.1f, 1.0f});
    // After the load the bar shows 0.5 plus the step's result over 200: 40 gives 0.7, 80 gives 0.9
    // and 120 gives 1.1, until the finish sets it to 1.
    EXPECT_EQ(calls, (std::vector<int>{0, 40, 80}));
    EXPECT_EQ(steps, (std::vector<std::string>{"finished 0", "post finished 1.000000"}));
    EXPECT_FALSE(Loading()->IsActive) << "hidden after the finish step";
    // The hidden window stays registered under its root.
    EXPECT_TRUE(IsRegistered(UIRootType::Loading, "UILoadingPanel"));
    EXPECT_EQ(ActiveSceneName(), "MainScene");
    ASSERT_NE(engine::EventSystem::current(), nullptr);
    // 0.5 / 2.54 * 320 is 62.99, cut down to 62.
    EXPECT_EQ(engine::EventSystem::current()->pixelDragThreshold(), 62) << "half a centimetre at 320 dpi";
}

TEST_F(ChangeSceneTest, WithoutAPostLoadStepTheBarFillsWhileLoadingAndTheFinishFollowsTheUnload) {
    scenes->ChangeNextScene(
        "LoginScene", nullptr, nullptr, nullptr, [&] { steps.push_back("post finished"); }, true);
    // With no post-load step the load has the whole bar, so the 0.1 and 0.15 of the test above
    // become 0.2 and 0.3.
    ExpectBars(RecordBar(), {0, 0, 0.2f, 0.3f, 1.0f, 1.0f});
    EXPECT_EQ(steps, std::vector<std::string>{"post finished"});
}

TEST_F(ChangeSceneTest, APostLoadStepDoneAtOnceIsCalledOnceAndTheFinishComesAFrameLater) {
    int calls = 0;
    scenes->ChangeNextScene(
        "LoginScene", nullptr, nullptr,
        [&](int) {
            ++calls;
            return 100;
        },
        [&] { steps.push_back("post finished"); }, true);
    // Ticking stops in the very frame of the call, so the bar is seen full while the finish is
    // still to come.
    ASSERT_TRUE(TickUntil([&] { return calls == 1; }));
    EXPECT_FLOAT_EQ(lastBar(), 1.0f);
    EXPECT_TRUE(steps.empty());
    Tick();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(steps, std::vector<std::string>{"post finished"});
}

TEST_F(ChangeSceneTest, ALoadStepHoldsTheSceneUntilItIsDone) {
    int calls = 0;
    scenes->ChangeNextScene(
        "GameScene",
        [&](int progress) {
            ++calls;
            return progress + 25;
        },
        nullptr, nullptr, [&] { steps.push_back("post finished"); }, true);
    ASSERT_TRUE(TickUntil([&] { return calls == 3; }));
    // The values passed are 0, 25, 50 and 75. Three more frames leave room for a fifth call if
    // reaching 100 did not end the step.
    Tick(3);
    EXPECT_EQ(calls, 4) << "stops at 100";
    ASSERT_TRUE(TickUntil(SwitchDone));
    EXPECT_EQ(ActiveSceneName(), "GameScene");
    EXPECT_EQ(steps, std::vector<std::string>{"post finished"});
}

TEST_F(ChangeSceneTest, AnEmptySceneNameSkipsTheLoadAndRunsTheSteps) {
    int calls = 0;
    scenes->ChangeNextScene(
        "", nullptr, [&] { steps.push_back("finished"); },
        [&](int progress) {
            ++calls;
            return progress + 50;
        },
        [&] { steps.push_back("post finished"); }, true);
    // The step goes from 0 to 50 to 100, hence two calls, and the start scene stays active.
    ASSERT_TRUE(TickUntil(SwitchDone, 20));
    EXPECT_EQ(ActiveSceneName(), "StartScene");
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(steps, (std::vector<std::string>{"finished", "post finished"}));
}

// One way of switching; the name becomes the suffix of the test's name.
struct SwitchKind {
    const char* name;
    bool direct;
    int dragThreshold;  // after the switch; -1: the new scene's event system keeps its own value
};

class ChangeSceneKindTest : public ChangeSceneTest, public ::testing::WithParamInterface<SwitchKind> {};

TEST_P(ChangeSceneKindTest, OnlyTheFullSwitchShowsTheLoadingWindowAndSetsTheDragThreshold) {
    engine::Screen::SetDpi(320);
    // A throwaway object supplies the threshold a new event system starts with. It is destroyed
    // before the switch so that it cannot be taken for the scene's own event system.
    engine::GameObject* probe = engine::GameObject::Create("probe");
    const int untouched = probe->AddComponent<engine::EventSystem>()->pixelDragThreshold();
    engine::DestroyImmediate(probe);
    if (GetParam().direct)
        scenes->ChangeNextSceneDirect("LoginScene");
    else
        scenes->ChangeNextScene("LoginScene", nullptr, nullptr, nullptr, nullptr, true);
    // Checked before any tick: the full switch opens the window within the call itself.
    EXPECT_EQ(Loading() != nullptr && Loading()->IsActive, !GetParam().direct);
    ASSERT_TRUE(TickUntil(SwitchDone));
    EXPECT_EQ(ActiveSceneName(), "LoginScene");
    ASSERT_NE(engine::EventSystem::current(), nullptr);
    EXPECT_EQ(engine::EventSystem::current()->pixelDragThreshold(),
              GetParam().dragThreshold < 0 ? untouched : GetParam().dragThreshold);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChangeSceneKindTest,
                         ::testing::Values(SwitchKind{"Direct", true, -1}, SwitchKind{"Full", false, 62}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChangeSceneTest, ASecondSwitchReplacesTheFirst) {
    struct Moment {
        const char* when;
        bool holdActivation;  // the first switch has a load step, so its scene waits at the gate
        int frames;
    };
    for (const Moment& m :
         {Moment{"while passing through Empty", false, 1}, Moment{"at the activation gate", true, 6}}) {
        SCOPED_TRACE(m.when);
        steps.clear();
        // The name is captured by copy because the parameter is gone once the outer lambda
        // returns; a reference would dangle.
        auto first = [&](const char* what) { return [&, what] { steps.push_back(std::string("first ") + what); }; };
        // In the gate case the step stays at 50 and never reaches 100, so the first scene cannot
        // activate by itself. The cast gives both arms of the conditional a common type, which a
        // lambda and nullptr lack.
        scenes->ChangeNextScene(
            "MainScene",
            m.holdActivation
                ? ChangeSceneManager::ProgressStep([](int progress) { return progress < 50 ? progress + 1 : 50; })
                : nullptr,
            first("finished"), [](int) { return 100; }, first("post finished"), true);
        Tick(m.frames);
        // If the first switch had already ended, the second would replace nothing and the case
        // would prove nothing.
        ASSERT_TRUE(scenes->IsSwitching());
        scenes->ChangeNextScene(
            "GameScene", nullptr, nullptr, nullptr, [&] { steps.push_back("second post finished"); }, true);
        // Only lines logged after the replacement are judged below.
        log.Clear();
        ASSERT_TRUE(TickUntil(SwitchDone));
        EXPECT_EQ(steps, std::vector<std::string>{"second post finished"}) << "the first routine was stopped";
        EXPECT_EQ(ActiveSceneName(), "GameScene");
        // The load begun by the first switch must not be left behind as pending.
        EXPECT_EQ(scenes->PendingOperation(), nullptr);
        // The game scene's level manager finds no stage data outside a game state; that line is its own.
        for (const auto& line : log.Lines())
            EXPECT_FALSE(line.level == engine::LogLevel::Error &&
                         line.text.find("unknown component type") == std::string::npos &&
                         line.text.rfind("没有获取到场景数据信息", 0) != 0)
                << line.text;
    }
}

TEST_F(ChangeSceneTest, TheLoadingBarTravels570Units) {
    scenes->ChangeNextScene(
        "", nullptr, nullptr, [](int) { return 100; }, nullptr, true);
    UILoading* loading = Loading();
    ASSERT_NE(loading, nullptr);
    // The bar's x is -570 * (1 - value), so half progress stands at -285 and a full bar at 0.
    for (auto [value, x] : {std::pair{0.0f, -570.0f}, {0.5f, -285.0f}, {1.0f, 0.0f}}) {
        loading->SetLoadingProgress(value);
        EXPECT_FLOAT_EQ(loading->MainPanel()->TransBar->localPosition().x, x) << value;
    }
}

TEST_F(ChangeSceneTest, EachStateHasItsScene) {
    // The two updating states give an empty name, with which a switch loads no scene.
    for (auto [state, scene] : {std::pair{GameFsmState::Login, "LoginScene"},
                                {GameFsmState::MainScene, "MainScene"},
                                {GameFsmState::Gameing, "GameScene"},
                                {GameFsmState::Updating, ""},
                                {GameFsmState::MapUpdating, ""}})
        EXPECT_EQ(ChangeSceneManager::GetSceneName(state), scene);
    // None gives the empty name too, but must also log an error that names the state.
    EXPECT_EQ(ChangeSceneManager::GetSceneName(GameFsmState::None), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "下一个状态没有对应的场景：None"));
}

}  // namespace
