// A new player's first level runs the first guide: the scripted customer sits with its order while no
// other customer comes, the stations are marked in turn, and a player who taps the hole's centre each
// time cooks, plates and serves the burger; the guide is then recorded in the save.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "data/save/GuideLocalData.h"
#include "data/tables/GuideStepDataBase.h"
#include "engine/Time.h"
#include "engine/twod/Camera.h"
#include "engine/ui/Button.h"
#include "level/LevelManager.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/customer/ai/AICustomer.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/rules/GameBehaviourController.h"
#include "level/stage/StageManager.h"
#include "level/station/Content.h"
#include "tests/common/Pointer.h"
#include "tests/common/ShotWindow.h"
#include "tests/play/FreshFolderGame.h"
#include "tests/play/GuideFollower.h"
#include "tests/play/ScriptedPlayer.h"
#include "tutorial/GuideHandlerBase.h"
#include "tutorial/GuideManager.h"
#include "tutorial/inside/GameInsideGuideHandler.h"
#include "tutorial/widget/GuideMsgItem.h"
#include "tutorial/window/UIGuideWindow.h"

namespace {

// Four tests drive the whole game through its first guide, one of them to compare the drawn frame.
// Each calls StartFirstGuide, which brings the level to its running state and returns the handler
// whose step index the test watches, then wraps the fixture's Tick in a ScriptedPlayer so that
// player time is game time. TapHoles is the shared loop. It ends without telling whether its
// condition turned false or its rounds ran out, so the tests check the guide's state after it.
class FirstGuideTest : public playtest::FreshFolderGame {
protected:
    bool WithGuides() override { return true; }

    /// A new player's start into the first level, seeded; the running guide's handler, or null.
    GameInsideGuideHandler* StartFirstGuide() {
        // Seeded before the game starts, so that what login and level entry draw from this
        // generator repeats from run to run.
        engine::Random::InitState(20261229);
        StartGame();
        CloseAppOpenAd();
        // The instance is tested first because the poll begins before the level is entered.
        // Running out of tries gives null, which callers must check.
        if (!TickUntil([] { return LevelManager::Instance() && LevelManager::Instance()->IsGameRunning(); }, 1200))
            return nullptr;
        // The cast gives null both when no guide runs and when the running guide has another kind
        // of handler.
        return dynamic_cast<GameInsideGuideHandler*>(GuideManager::Instance()->CurGuideHandler());
    }
    /// Taps the lit hole as a player would, for at most that many rounds or until `more` turns false;
    /// `each` looks at every round first.
    static void TapHoles(play::ScriptedPlayer& player, int rounds, const std::function<bool()>& more,
                         const std::function<void()>& each = {}) {
        // `more` is asked before each round, the first included, so a condition that is already
        // false means no tap at all.
        for (int i = 0; i < rounds && more(); ++i) {
            // `each` is empty by default, and calling an empty std::function would throw.
            if (each) each();
            // With no hole to tap, a frame still passes, so a round always moves the game on: six
            // frames here, counting the five below.
            if (!play::GuideFollower::TapHole(player)) player.Frames(1);
            player.Frames(5);
        }
    }
};

TEST_F(FirstGuideTest, TappingTheHoleCarriesTheFirstGuideThrough) {
    GameInsideGuideHandler* handler = StartFirstGuide();
    GuideManager* guides = GuideManager::Instance();
    // Checked before the handler, so that a guide that never started is told apart from one run by
    // another handler type.
    ASSERT_TRUE(guides->IsInGuide()) << "the first level starts its guide";
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->GuideId, 1);

    play::ScriptedPlayer player([this] { Tick(); });
    CustomerManagerBase* customers = LevelManager::mGameController->GetCustomerManager();
    std::set<int> steps, marked;
    size_t mostCustomers = 0;
    bool triedOutside = false;
    // A ceiling, not an expected length: 5400 rounds of at least five frames each is 27000 frames
    // or more.
    TapHoles(
        player, 60 * 90, [guides] { return guides->IsInGuide(); },
        [&] {
            // Sampled once a round, before the tap; the set drops the repeats of a step that lasts
            // several rounds.
            steps.insert(handler->GuideStepIndex());
            mostCustomers = std::max(mostCustomers, customers->mAICustomerList.size());
            // The marks move from station to station, so the ids are gathered over the whole run
            // instead of being read at the end.
            for (int id : {101, 102, 103})
                if (Content* c = LevelManager::Instance()->StageManagerAgent->FindContent(id); c && c->IsGuide)
                    marked.insert(id);
            // The step index alone is not enough, as the step can be current before its hole is
            // shown.
            if (handler->GuideStepIndex() == 2 && !triedOutside && play::GuideFollower::HoleCentre()) {
                // The patty box is lit: the mask covers the rest, the HUD's pause button too.
                triedOutside = true;
                engine::Button* pause =
                    play::ScriptedPlayer::FindButton(UIRootType::Window, "UIGamePanel", "BtnConfig");
                // Inside a lambda a failed ASSERT leaves only the lambda; the tapping loop goes
                // on.
                ASSERT_NE(pause, nullptr);
                EXPECT_FALSE(play::ScriptedPlayer::IsOnTop(pause)) << play::ScriptedPlayer::TopAt(pause);
            }
        });
    EXPECT_FALSE(guides->IsInGuide()) << "stuck at step " << handler->GuideStepIndex();
    // Without this, a run that never met the lit patty box would pass with the pause button
    // untested.
    EXPECT_TRUE(triedOutside);
    EXPECT_EQ(steps.size(), 7u);
    EXPECT_EQ(marked, (std::set<int>{101, 102, 103}));
    // Exactly one also proves that the scripted customer did come; an empty stage would give 0.
    EXPECT_EQ(mostCustomers, 1u) << "only the scripted customer while the guide runs";
    EXPECT_TRUE(guides->GuideLocalDataAgent()->IsGuideComplete(1));
    EXPECT_FALSE(customers->IsTimelinePaused()) << "customers come again";
}

TEST_F(FirstGuideTest, APlayerWhoWaitsAtEveryStepStillFinishesTheGuide) {
    GameInsideGuideHandler* handler = StartFirstGuide();
    ASSERT_NE(handler, nullptr);
    GuideManager* guides = GuideManager::Instance();
    play::ScriptedPlayer player([this] { Tick(); });
    // Starts at -1 so that a first step with index 0 counts as new and gets its wait too.
    int lastStep = -1;
    TapHoles(
        player, 60 * 200, [guides] { return guides->IsInGuide(); },
        [&] {
            if (handler->GuideStepIndex() != lastStep) {
                // A player reads the message and looks around before tapping.
                lastStep = handler->GuideStepIndex();
                // The wait runs before the round's tap, so each newly seen step stands untouched
                // for 45 seconds first.
                player.Seconds(45);
            }
        });
    EXPECT_FALSE(guides->IsInGuide()) << "stuck at step " << handler->GuideStepIndex();
    EXPECT_TRUE(guides->GuideLocalDataAgent()->IsGuideComplete(1));
}

TEST_F(FirstGuideTest, ACustomerWhoLeavesBeforeTheServeLetsTheGuideGoOn) {
    GameInsideGuideHandler* handler = StartFirstGuide();
    ASSERT_NE(handler, nullptr);
    GuideManager* guides = GuideManager::Instance();
    play::ScriptedPlayer player([this] { Tick(); });
    // Looks the step up afresh on each call; having no current step counts as not serving.
    auto serving = [&] {
        const GuideStepDataBase* step = handler->CurGuideStepData();
        return step && step->StepFinishCondition == GuideFinishConditionEnum::ServeDish;
    };
    // Stops short of the serving tap, so the plate is still unserved when the customer is sent
    // away.
    TapHoles(player, 60 * 90, [&] { return guides->IsInGuide() && !serving(); });
    ASSERT_TRUE(serving()) << "the guide reaches its serving step";
    // The handler's reference is weak. Holding a share here keeps the customer alive through
    // ForceLeave and the ten frames after it, so in that time the guide cannot learn of the
    // leaving from an expired pointer.
    std::shared_ptr<AICustomer> ai = handler->GuideAI.lock();
    ASSERT_NE(ai, nullptr);
    ai->ForceLeave(true);
    // Cleared after ForceLeave, so the warnings counted below come from the frames that follow,
    // not from the call itself.
    log.Clear();
    player.Frames(10);
    ai.reset();
    EXPECT_FALSE(serving()) << "the plate waits for nobody";
    size_t warnings = 0;
    for (const engine::LogLine& line : log.Lines())
        if (line.level == engine::LogLevel::Warning && line.text.find("tutorial customer") != std::string::npos)
            ++warnings;
    EXPECT_GE(warnings, 1u);
    TapHoles(player, 60 * 30, [guides] { return guides->IsInGuide(); });
    EXPECT_FALSE(guides->IsInGuide());
    EXPECT_TRUE(guides->GuideLocalDataAgent()->IsGuideComplete(1));
}

// ---------------------------------------------------------------- the patty box's step, drawn

class FirstGuideShotTest : public FirstGuideTest {
protected:
    static constexpr int kWidth = testkit::ShotWindow::kWidth, kHeight = testkit::ShotWindow::kHeight;

    void SetUp() override {
        // The base goes first because Attach needs the engine it creates; TearDown detaches before
        // the engine goes and closes the window last.
        FirstGuideTest::SetUp();
        ASSERT_TRUE(shots.Open());
        shots.Attach(*e);
    }
    void TearDown() override {
        shots.Detach();
        FirstGuideTest::TearDown();
        shots.Close();
    }
    std::filesystem::path Save(const std::string& name) { return shots.Save("guide", name); }

    testkit::ShotWindow shots;
};

TEST_F(FirstGuideShotTest, ThePattyBoxStepDrawsTheMaskTheHoleAndRingOnItTheFingerAndTheMessage) {
    GameInsideGuideHandler* handler = StartFirstGuide();
    ASSERT_NE(handler, nullptr);
    play::ScriptedPlayer player([this] { Tick(); });
    // The condition is negated because the loop runs while it holds: it stops at step 2 with a
    // hole showing, before that hole is tapped.
    TapHoles(player, 60 * 30,
             [handler] { return !(handler->GuideStepIndex() == 2 && play::GuideFollower::HoleCentre()); });
    ASSERT_EQ(handler->GuideStepIndex(), 2);
    player.Seconds(2.5f);  // faded in, the message typed out
    // Asked again after the wait, since the step must not move on by itself while nobody taps.
    ASSERT_EQ(handler->GuideStepIndex(), 2) << "the step waits for the patty box";
    auto* guideWindow = dynamic_cast<UIGuideWindow*>(handler->HeldWindow());
    ASSERT_TRUE(guideWindow && guideWindow->MainPanel());
    UIGuideBasePanel* panel = guideWindow->MainPanel();
    const engine::Vector2 hole = *play::GuideFollower::HoleCentre();
    const engine::Vector3 box = LevelManager::Instance()->StageManagerAgent->GameCamera->WorldToScreenPoint(
        LevelManager::Instance()->StageManagerAgent->FindContent(101)->transform()->position());
    // The horizontal and vertical distances are added: 30 and 20 make 50 and pass, 40 and 25 make
    // 65 and fail.
    EXPECT_LT(std::abs(hole.x - box.x) + std::abs(hole.y - box.y), 60.0f) << "the hole is on the patty box";
    ASSERT_NE(panel->Ring(), nullptr);
    EXPECT_LT((testkit::ScreenCentre(panel->Ring()) - hole).magnitude(), 2.0f) << "the ring is round the hole";
    ASSERT_TRUE(panel->Finger && panel->Finger->gameObject()->activeInHierarchy());
    ASSERT_TRUE(panel->Msg() && panel->Msg()->gameObject()->activeInHierarchy());
    // Both centres are taken while the panel is still active, and the same points are then read in
    // both pictures.
    const engine::Vector2 finger = testkit::ScreenCentre(panel->Finger.Get());
    const engine::Vector2 message = testkit::ScreenCentre(panel->Msg());
    const engine::Vector2 masked{kWidth * 0.5f, kHeight * 0.92f};  // the HUD's top band, under the mask
    const std::filesystem::path guided = Save("first_guide_patty_box");
    testkit::ExpectLikeReference(guided,
                                 std::filesystem::path(KETTLEMOOR_TEST_DATA) / "shots" / "first_guide_patty_box.png");

    // The same frame without the guide's window, to tell what the guide drew.
    guideWindow->ObjPanel->SetActive(false);
    // A frame has to pass after hiding the panel, or the second picture would still show it.
    Tick();
    const std::filesystem::path plainFile = Save("first_guide_patty_box_plain");
    testkit::Picture shot(guided), plain(plainFile);
    ASSERT_TRUE(shot.surface && plain.surface);
    // The two pictures are compared with each other, so the test needs no fixed brightness for the
    // stage: 400 plain against 330 masked differs by 70 and passes.
    EXPECT_GT(plain.Brightness(masked), shot.Brightness(masked) + 60) << "the mask dims the stage";
    EXPECT_LT(std::abs(plain.Brightness(hole) - shot.Brightness(hole)), 3 * 24) << "the hole shows the box as it is";
    const uint8_t* a = shot.AtScreen(finger);
    const uint8_t* b = plain.AtScreen(finger);
    // Sums the differences of the three colour channels: 30, 20 and 15 make 65, just enough.
    EXPECT_GT(std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]), 60) << "the finger not drawn";
    // The message's text: dark letters across the box's middle.
    auto letters = [&message](const testkit::Picture& picture) {
        int dark = 0;
        // Samples 11 rows, five pixels apart, of 301 points each, 3311 in all, and counts those
        // darker than 300.
        for (int dy = -25; dy <= 25; dy += 5)
            for (int dx = -150; dx <= 150; ++dx) dark += picture.Brightness(message + engine::Vector2(dx, dy)) < 300;
        return dark;
    };
    // Dark spots of the stage itself are counted in the plain picture too, so only the surplus
    // speaks for the text: with 400 there, the guided picture needs at least 451.
    EXPECT_GT(letters(shot), letters(plain) + 50) << "the message's text not drawn";
}

}  // namespace
