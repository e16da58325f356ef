// The HUD items and fly effects on their own, on a bare engine stepped at the game's frame: the flight
// paths and their timing, the time display, the goal bar, the combo bar and the two animated effects.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/widget/Utils.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/hud/BillEffectItem.h"
#include "level/hud/GoalEffectItem.h"
#include "level/hud/UIAddCoinItem.h"
#include "level/hud/UIComboEffect.h"
#include "level/hud/UIComboItem.h"
#include "level/hud/UIFailureConditionItem.h"
#include "level/hud/UIGameModeItem.h"
#include "level/hud/UIGoalModeItem.h"
#include "tests/common/FrameStepper.h"

namespace {

using engine::Vector3;

// Time stands still until a test steps it through frames, so every timing check is exact to a few
// frames. SetUp resets the sorting layers because they are static state.
class HudItemsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::SortingLayers::Reset(); }

    template <class T>
    static T* Make(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        return go->AddComponent<T>();
    }
    static engine::GameObject* Child(engine::Component* parent, const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    static engine::RectTransform* Rect(engine::Component* parent, const std::string& name, float width, float height) {
        engine::GameObject* go = Child(parent, name);
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({width, height});
        return rect;
    }
    static void ExpectNear(const Vector3& actual, const Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        EXPECT_NEAR(actual.z, expected.z, 1e-3f);
    }

    engine::Engine e;
    testkit::FrameStepper frames;
};

// ---------------------------------------------------------------- paths

struct PathCase {
    int startFlyPos;
    std::vector<Vector3> points;
    bool logged;
};

// GetFlyPath picks the bends by StartFlyPos. Seats 0, 1 and 2 get one bend before the target; the
// values outside that range, -1 and 3, share a path with two bends and log a message.
TEST_F(HudItemsTest, ABillsPathDependsOnItsSeat) {
    auto* bill = Make<BillEffectItem>("Bill");
    const Vector3 from{0, 0, 0}, to{100, 200, 5};
    // Start and target have their midpoint at (50, 100). Measured from it, seat 0 bends 80 to the
    // right, seat 1 bends 100 to the right, and seat 2 bends 70 right and 60 down. Each point
    // takes the target's z of 5, not the start's 0.
    const std::vector<PathCase> cases = {
        {0, {{130, 100, 5}, to}, false},
        {1, {{150, 100, 5}, to}, false},
        {2, {{120, 40, 5}, to}, false},
        {-1, {{-90, 50, 5}, {5, 134, 5}, to}, true},
        {3, {{-90, 50, 5}, {5, 134, 5}, to}, true},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.startFlyPos);
        engine::LogCapture log;
        bill->StartFlyPos = c.startFlyPos;
        const std::vector<Vector3> path = bill->GetFlyPath(from, to);
        // Stops on a wrong length, because the loop below indexes c.points by the path's size.
        ASSERT_EQ(path.size(), c.points.size());
        for (size_t i = 0; i < path.size(); ++i) ExpectNear(path[i], c.points[i]);
        EXPECT_EQ(log.Contains(engine::LogLevel::Info, "GetFlyPath 3!!!!!!"), c.logged);
    }
}

// The effect type picks the bend: (240, 70) for the game mode, (360, 20) for the goal. A failure
// condition flies straight, and its path also holds the start point, which a bill's path leaves
// out.
TEST_F(HudItemsTest, AGoalIconsPathDependsOnWhereItFlies) {
    auto* icon = Make<GoalEffectItem>("Goal");
    const Vector3 from{0, 0, 0}, to{100, 200, 5};
    icon->CurGoalEffectType = GoalEffectItem::GoalEffectEnum::GameMode;
    ExpectNear(icon->GetFlyPath(from, to)[0], {240, 70, 5});
    icon->CurGoalEffectType = GoalEffectItem::GoalEffectEnum::Goal;
    ExpectNear(icon->GetFlyPath(from, to)[0], {360, 20, 5});
    icon->CurGoalEffectType = GoalEffectItem::GoalEffectEnum::FailureCondition;
    const std::vector<Vector3> straight = icon->GetFlyPath(from, to);
    ASSERT_EQ(straight.size(), 2u);
    ExpectNear(straight[0], from);
    ExpectNear(straight[1], to);
}

// ---------------------------------------------------------------- flight timing

TEST_F(HudItemsTest, ADelayedBillFliesOneAndAHalfSecondsWhateverItWasAsked) {
    auto* bill = Make<BillEffectItem>("Bill");
    int landed = 0;
    bill->RegisterCallback([&] { ++landed; });
    bill->StartFlyPos = 0;
    // The 3.0 s asked for gives way to a fixed 1.5 s, so the landing is due at 0.8 + 1.5 = 2.3 s,
    // between the checks at 2.25 s and 2.35 s. With 3.0 s it would come at 3.8 s.
    bill->DelayFly({0, 0, 0}, {100, 200, 5}, 0.8f, 3.0f);
    frames.Seconds(0.75);
    EXPECT_FALSE(bill->IsFlying()) << "still waiting";
    frames.Seconds(1.5);  // 2.25 s
    EXPECT_EQ(landed, 0);
    EXPECT_FLOAT_EQ(bill->Duration, 1.5f);
    frames.Seconds(0.1);
    EXPECT_EQ(landed, 1);
    ExpectNear(bill->transform()->position(), {100, 200, 5});
    frames.Seconds(1);
    EXPECT_EQ(landed, 1) << "callbacks run once";
}

TEST_F(HudItemsTest, ALikeBillWaitsForItsIntroAndAStraightFlightStartsWhereTheItemStands) {
    auto* like = Make<BillEffectItem>("Like");
    int landed = 0;
    like->RegisterCallback([&] { ++landed; });
    // With true as the third argument the flight is held back until OnAnimeEnd, which the test
    // calls itself after 1 s. The 1.5 s count from that call, so the item is still in the air 1.45
    // s later and down at 1.55 s.
    like->StartFly({10, 10, 0}, {100, 200, 0}, true, 1.5f);
    frames.Seconds(1);
    EXPECT_FALSE(like->IsFlying());
    like->OnAnimeEnd();
    ExpectNear(like->transform()->position(), {10, 10, 0});
    frames.Seconds(1.45);
    EXPECT_EQ(landed, 0);
    frames.Seconds(0.1);
    EXPECT_EQ(landed, 1);
    like->OnAnimeEnd();  // a stray end starts nothing
    EXPECT_FALSE(like->IsFlying());

    auto* coin = Make<BillEffectItem>("Coin");
    coin->transform()->SetPosition({0, 0, 0});
    coin->RegisterCallback([&] { ++landed; });
    // FlyWithPos takes no start point, hence the position set above. The target lies on y = 2x, so
    // the position on the way must fit that line whatever the easing is.
    coin->FlyWithPos("UIBillEffect_Coin", {60, 120, 0}, 0.6f);
    EXPECT_EQ(coin->EffectName, "UIBillEffect_Coin");
    frames.Seconds(0.3);
    const Vector3 mid = coin->transform()->position();
    EXPECT_GT(mid.x, 0.0f);
    EXPECT_NEAR(mid.y, 2 * mid.x, 1e-3f) << "on the straight line";
    frames.Seconds(0.35);
    EXPECT_EQ(landed, 2);
    ExpectNear(coin->transform()->position(), {60, 120, 0});
}

// Clear must end a flight, whether running or still delayed, and drop its callbacks, so that the
// same item can carry the next bill.
TEST_F(HudItemsTest, AClearedOrRestartedBillNeverLandsItsOldFlight) {
    auto* bill = Make<BillEffectItem>("Bill");
    int oldLandings = 0, newLandings = 0;
    bill->RegisterCallback([&] { ++oldLandings; });
    bill->StartFly({0, 0, 0}, {100, 0, 0}, false, 1.0f);
    frames.Seconds(0.5);
    bill->Clear();
    frames.Seconds(1);
    EXPECT_EQ(oldLandings, 0);

    // A delayed flight taken over by a new bill: only the new flight lands, once.
    bill->RegisterCallback([&] { ++oldLandings; });
    // If Clear left the delay running, this flight would land at 0.2 + 1.5 = 1.7 s. The frames
    // below add up to 3.6 s, long enough for it to show in oldLandings.
    bill->DelayFly({0, 0, 0}, {100, 0, 0}, 0.2f, 1.5f);
    bill->Clear();
    // Registered after Clear, which would otherwise drop it together with the old callback.
    bill->RegisterCallback([&] { ++newLandings; });
    bill->StartFly({0, 0, 0}, {50, 0, 0}, false, 1.0f);
    frames.Seconds(0.5);
    // Restarting at 0.5 s moves the landing from 1.0 s to 1.5 s. The check at 1.2 s lies between
    // the two and the one at 1.6 s after both. The callback survives the restart.
    bill->StartFly({0, 0, 0}, {50, 0, 0}, false, 1.0f);  // a start while a tween still runs
    frames.Seconds(0.7);
    EXPECT_EQ(newLandings, 0) << "the first tween was killed";
    frames.Seconds(0.4);
    EXPECT_EQ(newLandings, 1);
    frames.Seconds(2);
    EXPECT_EQ(oldLandings, 0);
    EXPECT_EQ(newLandings, 1);
}

// ---------------------------------------------------------------- mode, goal, failure

TEST_F(HudItemsTest, TheTimeTurnsRedUnderTheWarningAndReadsAsMinutesAndSeconds) {
    auto* mode = Make<UIGameModeItem>("Mode");
    auto* normal = Child(mode, "Time")->AddComponent<engine::Text>();
    auto* red = Child(mode, "Red")->AddComponent<engine::Text>();
    red->gameObject()->SetActive(false);
    mode->TxtTimeLimit = normal;
    mode->TxtRedTimeLimit = red;
    mode->mTimeWarning = 10;
    // The warning starts strictly below the limit: at 10 with a limit of 10 the normal text still
    // shows, at 9 the red one replaces it.
    mode->RefreshTime(10);
    EXPECT_TRUE(normal->gameObject()->activeSelf());
    EXPECT_FALSE(red->gameObject()->activeSelf());
    EXPECT_EQ(normal->text(), "00:10");
    mode->RefreshTime(9);
    EXPECT_FALSE(normal->gameObject()->activeSelf());
    EXPECT_TRUE(red->gameObject()->activeSelf());
    EXPECT_EQ(red->text(), "00:09");

    // Minutes do not roll over into hours, so 3600 reads 60:00, and a negative time reads as zero.
    for (const auto& [seconds, text] :
         std::vector<std::pair<int, std::string>>{{0, "00:00"}, {-3, "00:00"}, {75, "01:15"}, {3600, "60:00"}})
        EXPECT_EQ(Utils::GetTimeStr(seconds), text) << seconds;
}

// The bar's x is (value / goal - 1) times the background's width of 400, so 0 is full and -200 is
// half. Init sets it at once with no upper limit; OnProgressChanged moves it there over half a
// second and stops at 0.
TEST_F(HudItemsTest, TheGoalBarSitsByTheResultAndNeverPassesFullWhenItMoves) {
    auto* goal = Make<UIGoalModeItem>("Goal");
    goal->RtBarBg = Rect(goal, "BarBg", 400, 50);
    goal->TransBar = Child(goal->RtBarBg.Get(), "Bar")->transform();
    engine::GameObject* coin = Child(goal, "Coin");
    engine::GameObject* dish = Child(goal, "Dish");
    goal->ObjCoinIcon = coin;
    goal->ObjDishIcon = dish;
    coin->transform()->SetPosition({7, 8, 9});

    // 120 / 100 - 1 is 0.2, and 0.2 times 400 is 80.
    goal->Init(GoalMode::Coin, 120, 100);
    EXPECT_NEAR(goal->TransBar->localPosition().x, 80.0f, 1e-3f) << "past the goal at the start: beyond full";
    EXPECT_TRUE(coin->activeSelf());
    EXPECT_FALSE(dish->activeSelf());
    ExpectNear(goal->GetBillToPos(GoalMode::Coin), {7, 8, 9});
    ExpectNear(goal->GetBillToPos(GoalMode::None), {0, 0, 0});

    goal->OnProgressChanged(150, 100);
    frames.Seconds(0.5);
    EXPECT_NEAR(goal->TransBar->localPosition().x, 0.0f, 1e-3f) << "a move stops at full";

    // The target is -200 and the move starts at 0, so half way it should be near -100; the wide
    // limits leave room for easing.
    goal->OnProgressChanged(50, 100);
    frames.Seconds(0.25);
    const float half = goal->TransBar->localPosition().x;
    EXPECT_LT(half, -50.0f);
    EXPECT_GT(half, -150.0f);
    frames.Seconds(0.26);
    EXPECT_NEAR(goal->TransBar->localPosition().x, -200.0f, 1e-3f);

    // A level without a goal: full, never a division by zero.
    goal->RefreshBarPos(3, 0);
    // Compared exactly, so an infinite or NaN result of 3 / 0 would fail too.
    EXPECT_EQ(goal->TransBar->localPosition().x, 0.0f);
    goal->OnProgressChanged(3, 0.0f);
    frames.Seconds(0.6);
    EXPECT_EQ(goal->TransBar->localPosition().x, 0.0f);
}

TEST_F(HudItemsTest, TheFailureIconShowsTheConditionsPicture) {
    auto* item = Make<UIFailureConditionItem>("Failure");
    engine::GameObject* burn = Child(item, "Burn");
    engine::GameObject* angry = Child(item, "Angry");
    engine::GameObject* garbage = Child(item, "Garbage");
    item->ObjBurn = burn;
    item->ObjCustomerAngry = angry;
    item->ObjGarbage = garbage;
    struct Case {
        LevelTargetType type;
        bool burn, angry, garbage;
    };
    // One item goes through all the types, so each Init has to hide the picture of the type before
    // it. None and the undefined value 9 show nothing.
    for (const Case& c :
         {Case{LevelTargetType::NoBurn, true, false, false}, Case{LevelTargetType::NoGarbage, false, false, true},
          Case{LevelTargetType::AllHappy, false, true, false}, Case{LevelTargetType::None, false, false, false},
          Case{static_cast<LevelTargetType>(9), false, false, false}}) {
        item->Init(c.type);
        EXPECT_EQ(burn->activeSelf(), c.burn) << static_cast<int>(c.type);
        EXPECT_EQ(angry->activeSelf(), c.angry) << static_cast<int>(c.type);
        EXPECT_EQ(garbage->activeSelf(), c.garbage) << static_cast<int>(c.type);
    }
}

// ---------------------------------------------------------------- combo bar and effects

TEST_F(HudItemsTest, TheComboBarSpacesItsTicksAndShowsTheCreditedCoins) {
    engine::GameObject* root = engine::Instantiate(engine::Template::Load("UI/Panel/UIGamePanel"));
    ASSERT_NE(root, nullptr);
    root->SetActive(true);
    auto* combo = root->GetComponentInChildren<UIComboItem>(true);
    ASSERT_NE(combo, nullptr);
    // Init spaces the ticks by the bar's width, so the width is fixed before it runs. Four ticks
    // cut 500 into five parts of 100 and stand at 100, 200, 300 and 400.
    combo->RtComboBarBg->SetSizeDelta({500, 36});
    ASSERT_EQ(combo->TickMarkList.size(), 4u);
    combo->Init();
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(combo->TickMarkList[i]->localPosition().x, 100.0f * (i + 1));
    EXPECT_EQ(combo->ImgComboLevelBar->fillAmount(), 0.0f);
    EXPECT_FALSE(combo->ObjComboCoin->activeSelf());

    combo->SetComboBar(0.6f, 0.1f);
    frames.Frames(6);
    EXPECT_FLOAT_EQ(combo->ImgComboLevelBar->fillAmount(), 0.6f);
    combo->ShowCoin(40);
    EXPECT_TRUE(combo->ObjComboCoin->activeSelf());
    EXPECT_EQ(combo->TxtComboCoin->text(), "+40");
    frames.Seconds(1);
    EXPECT_FALSE(combo->ObjComboCoin->activeSelf()) << "its clip's end hides the label";
}

TEST_F(HudItemsTest, ALossFloatsAsReduceWithItsSign) {
    engine::GameObject* root = engine::Instantiate(engine::Template::Load("UI/Item/UIAddCoinItem"));
    ASSERT_NE(root, nullptr);
    auto* coin = root->GetComponent<UIAddCoinItem>();
    ASSERT_NE(coin, nullptr);
    // Both texts get the signed number, the adding one with a $ in front; the negative sign is
    // what selects the Reduce state checked below.
    coin->ShowCoin(-5);
    EXPECT_EQ(coin->TxtAddCoin->text(), "$-5");
    EXPECT_EQ(coin->TxtReduceCoin->text(), "-5");
    frames.Frames(1);
    EXPECT_TRUE(coin->AnimatorController->GetCurrentAnimatorStateInfo().IsName("Reduce"));

    auto* bare = Make<UIAddCoinItem>("Bare");
    bare->ShowCoin(3);  // without an animator it plays nothing
    EXPECT_FALSE(bare->AnimatorController);
}

// ComboNumbers[i] stands for a combo of i + 2, so five entries cover 2 to 6. A combo of 3 shows
// index 1; 1 and 7 give -1 and 5, which are out of range, so no number shows but the callback
// still comes.
TEST_F(HudItemsTest, AComboBurstShowsOnlyTheNumbersItHasAndCallsBackAtItsClipsEnd) {
    for (int combo : {1, 3, 7}) {
        SCOPED_TRACE(combo);
        engine::GameObject* root = engine::Instantiate(engine::Template::Load("UI/Item/UIComboEffect"));
        ASSERT_NE(root, nullptr);
        auto* effect = root->GetComponent<UIComboEffect>();
        ASSERT_NE(effect, nullptr);
        ASSERT_EQ(effect->ComboNumbers.size(), 5u);
        effect->Init();
        // The callback holds this by reference, so the clip has to end within the same pass of the
        // loop.
        int called = 0;
        effect->ShowCombo(combo, [&] { ++called; });
        int shown = 0;
        for (size_t i = 0; i < effect->ComboNumbers.size(); ++i)
            if (effect->ComboNumbers[i]->activeSelf()) {
                ++shown;
                EXPECT_EQ(static_cast<int>(i), combo - 2);
            }
        EXPECT_EQ(shown, combo == 3 ? 1 : 0);
        EXPECT_EQ(called, 0);
        frames.Seconds(1);
        EXPECT_EQ(called, 1);
        for (const auto& number : effect->ComboNumbers) EXPECT_FALSE(number->activeSelf());
        engine::Destroy(root);
    }
}

}  // namespace
