// The map overlay's timed buttons on stand-in online systems (count-down text, bar, open look and red
// dot), their waiting look without any, and the reward-box button that goes once every box is taken.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/view/UITurnTablePanel.h"
#include "data/save/EndlessRewardLocalData.h"
#include "engine/Prefs.h"
#include "engine/Template.h"
#include "meta/hud/UIEndlessRewardBoxItem.h"
#include "meta/hud/UIOnlineRewardItem.h"
#include "meta/hud/UITurnTableItem.h"
#include "meta/online/OnlineRewardSystem.h"
#include "meta/online/OnlineTurnTableSystem.h"
#include "tests/meta/hud/HudFixture.h"

using namespace hudtest;

namespace {

// Checks the map panel's online-reward, wheel and reward-box buttons by feeding time into systems
// built by the tests and reading back texts, bar position and active flags. SetUp instantiates the
// panel and takes plain pointers to its three buttons, which are good only while view lives. Pot
// and Budget build a system that the fixture keeps; a test binds it with BindSystem and drives it
// with CheckOnlineSystem, whose first argument is the seconds passed. A button must be unbound or
// destroyed before its system goes, which fixes the order in TearDown. The box button takes no
// system: it follows the save record from frame to frame.
class TimedButtonsTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        view = engine::Instantiate(engine::Template::Load("UI/Panel/UIWorldMapPanel"));
        ASSERT_NE(view, nullptr);
        view->SetActive(true);
        panel = view->GetComponent<UIWorldMapPanel>();
        ASSERT_NE(panel, nullptr);
        online = panel->OnlineRewardItem.Get();
        wheel = panel->TurnTableItem.Get();
        box = panel->EndlessRewardBoxItem.Get();
        // One frame runs first, so the tests see the buttons after a frame of the panel's life and
        // not as freshly instantiated.
        frames.Frames(1);
    }
    void TearDown() override {
        // The buttons go before the stand-ins they are registered with.
        if (view) engine::DestroyImmediate(view.Get());
        HudFixture::TearDown();
    }

    /// Stand-ins live as long as the fixture: past TearDown, where the buttons go.
    OnlineRewardSystem* Pot(int rewardTime) {
        auto config = std::make_unique<OnlineRewardConfig>();
        config->RewardId = 1;
        config->RewardTime = rewardTime;
        config->MinCoin = 20;
        config->MaxCoin = 300;
        config->AddCoinCount = 10;
        config->AddCoinTime = 60;
        // The fixture owns the system and the test gets a plain pointer. The vector holds
        // unique_ptrs, so that pointer stays good when a later call makes the vector grow.
        return pots.emplace_back(std::make_unique<OnlineRewardSystem>(std::move(config))).get();
    }
    /// A budget started today with the day's spins used and no free spin left.
    OnlineTurnTableSystem* Budget(std::vector<int> timeList, int used) {
        // These keys are shared by all budgets: a later Budget call overwrites what an earlier one
        // was given. A test that needs several states therefore handles them one after another.
        engine::Prefs::SetString(OnlineTurnTableSystem::EnterTimeKey, "2025-03-10T08:00:00");
        engine::Prefs::SetInt(OnlineTurnTableSystem::UseMinFreeCountKey, 0);
        engine::Prefs::SetInt(OnlineTurnTableSystem::UseCountKey, used);
        auto config = std::make_unique<TurnTableConfig>();
        config->TimeList = std::move(timeList);
        config->MinFreeCount = 1;
        config->FinalRewardId = 18;
        return budgets.emplace_back(std::make_unique<OnlineTurnTableSystem>(std::move(config))).get();
    }
    // An unset reference reads as off. activeSelf is the object's own flag, so a hidden parent
    // does not change the answer.
    static bool On(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    static bool On(const engine::Ref<engine::Text>& text) { return text && text->gameObject()->activeSelf(); }
    // The bar is read as the x offset of its fill: -131 is empty and 0 is full, so x is (passed /
    // total - 1) * 131. The reference must be set.
    static float FillX(const engine::Ref<engine::Transform>& fill) { return fill->localPosition().x; }

    std::vector<std::unique_ptr<OnlineRewardSystem>> pots;
    std::vector<std::unique_ptr<OnlineTurnTableSystem>> budgets;
    engine::Ref<engine::GameObject> view;
    UIWorldMapPanel* panel = nullptr;
    UIOnlineRewardItem* online = nullptr;
    UITurnTableItem* wheel = nullptr;
    UIEndlessRewardBoxItem* box = nullptr;
};

// The waiting look differs by button: the online reward shows its closed object and the wheel its
// count-down object, while the text stays empty in both.
TEST_F(TimedButtonsTest, WithoutOnlineSystemsBothButtonsWaitWithoutATime) {
    ASSERT_EQ(online->System(), nullptr);
    EXPECT_TRUE(On(online->ObjClose));
    EXPECT_FALSE(On(online->ObjOpen));
    EXPECT_FALSE(On(online->ObjTxtOpen));
    EXPECT_FALSE(On(online->ObjRedPoint));
    EXPECT_EQ(TextOf(online->TxtTimeCountDown), "");
    online->CheckTimeCountDown(120);
    EXPECT_EQ(TextOf(online->TxtTimeCountDown), "") << "a count-down call does nothing without a system";

    ASSERT_EQ(wheel->System(), nullptr);
    EXPECT_TRUE(On(wheel->ObjTimeCountDown));
    EXPECT_FALSE(On(wheel->ObjOpen));
    EXPECT_FALSE(On(wheel->ObjRedPoint));
    EXPECT_EQ(TextOf(wheel->TxtTimeCountDown), "");
}

TEST_F(TimedButtonsTest, TheOnlineRewardCountsDownFillsItsBarAndOpensWhenCollectable) {
    // The long wait checks the hours: 9939 s passed leave 90061 s, which is 25 * 3600 + 61, so the
    // hours run past 24 and do not turn into days.
    auto longWait = Pot(100000);
    online->BindSystem(longWait);
    longWait->CheckOnlineSystem(100000 - 90061, 1);
    EXPECT_EQ(TextOf(online->TxtTimeCountDown), "25:01:01");
    EXPECT_TRUE(On(online->TxtTimeCountDown));
    // Lets go of the long wait before the short one is bound, so one system at a time feeds the
    // button.
    online->BindSystem(nullptr);

    auto pot = Pot(600);
    online->BindSystem(pot);
    EXPECT_EQ(TextOf(online->TxtTimeCountDown), "00:10:00") << "registering calls back at once";
    EXPECT_FLOAT_EQ(FillX(online->TransTimeProgress), -131);
    // 450 of 600 s passed leave 150 s, shown as 00:02:30, and put the bar at (0.75 - 1) * 131 =
    // -32.75.
    pot->CheckOnlineSystem(450, 1);
    EXPECT_EQ(TextOf(online->TxtTimeCountDown), "00:02:30");
    EXPECT_FLOAT_EQ(FillX(online->TransTimeProgress), -32.75f);
    EXPECT_TRUE(On(online->ObjClose));
    EXPECT_FALSE(On(online->ObjRedPoint));

    // The boundary itself counts as collectable: at exactly 600 s the count-down text gives way to
    // the open text.
    pot->CheckOnlineSystem(600, 1);
    EXPECT_FALSE(On(online->TxtTimeCountDown));
    EXPECT_TRUE(On(online->ObjTxtOpen));
    EXPECT_FALSE(On(online->ObjClose));
    EXPECT_TRUE(On(online->ObjOpen));
    EXPECT_TRUE(On(online->ObjRedPoint));
}

TEST_F(TimedButtonsTest, AnOnlineRewardWithNoWaitingTimeKeepsItsBarEmpty) {
    // With a reward time of 0 the share passed / total has no value, so the bar is expected at its
    // empty position although the reward is already there.
    auto pot = Pot(0);
    online->BindSystem(pot);
    pot->CheckOnlineSystem(0, 1);
    EXPECT_TRUE(On(online->ObjRedPoint)) << "collectable at once";
    EXPECT_FLOAT_EQ(FillX(online->TransTimeProgress), -131);
}

TEST_F(TimedButtonsTest, TheWheelCountsDownToItsNextFreeSpinThenOpensWithARedDot) {
    // One spin is used and the wait is the list's first entry, 300 s. After 100 s the text shows
    // the remaining 200 s and the bar stands at about -87.3.
    auto budget = Budget({300, 900}, 1);
    wheel->BindSystem(budget);
    ASSERT_TRUE(wheel->IsCountDownMode());
    budget->CheckOnlineSystem(100, 1);
    EXPECT_EQ(TextOf(wheel->TxtTimeCountDown), "00:03:20");
    EXPECT_NEAR(FillX(wheel->TransTimeProgress), (100.0f / 300 - 1) * 131, 1e-3);
    EXPECT_TRUE(On(wheel->ObjTimeCountDown));
    EXPECT_FALSE(On(wheel->ObjOpen));
    EXPECT_FALSE(On(wheel->ObjRedPoint));

    // Reaching the first entry is enough to leave count-down mode; the later entry of 900 does not
    // hold the wheel closed.
    budget->CheckOnlineSystem(300, 1);
    EXPECT_FALSE(wheel->IsCountDownMode()) << "a free spin is there";
    EXPECT_FALSE(On(wheel->TxtTimeCountDown));
    EXPECT_FALSE(On(wheel->ObjTimeCountDown));
    EXPECT_TRUE(On(wheel->ObjOpen));
    EXPECT_TRUE(On(wheel->ObjRedPoint));
}

TEST_F(TimedButtonsTest, TheWheelsRedDotShowsTheFinalRewardAtItsUseMarkers) {
    struct Case {
        int used;
        bool taken;
        bool dot;
    };
    const int markers = OnlineTurnTableSystem::FinalRewardUseCount;
    ASSERT_EQ(markers, 5);
    // 4 and 5 uses sit on either side of the limit, the third case has the reward taken already,
    // and 8 uses show that the dot asks for at least 5, not exactly 5.
    for (const Case c : {Case{markers - 1, false, false}, Case{markers, false, true}, Case{markers, true, false},
                         Case{markers + 3, false, true}}) {
        // The empty time list leaves no free spin to wait for, so the wheel is open in each case
        // and the dot depends on the final reward alone.
        auto budget = Budget({}, c.used);
        // Set in each round, so no case depends on what the one before it left.
        budget->SetIsGetFinalReward(c.taken);
        wheel->BindSystem(budget);
        wheel->CheckState();
        EXPECT_FALSE(wheel->IsCountDownMode());
        EXPECT_TRUE(On(wheel->ObjOpen));
        EXPECT_EQ(On(wheel->ObjRedPoint), c.dot) << c.used << " used, final reward taken: " << c.taken;
        // Unbound before the next round builds a budget over the same saved keys.
        wheel->BindSystem(nullptr);
    }
}

TEST_F(TimedButtonsTest, TheWheelShowsAsManyUseMarkersAsItsFinalRewardNeeds) {
    engine::GameObject* wheelView = engine::Instantiate(engine::Template::Load("UI/Panel/UITurnTablePanel"));
    ASSERT_NE(wheelView, nullptr);
    const UITurnTablePanel* wheelPanel = wheelView->GetComponent<UITurnTablePanel>();
    ASSERT_NE(wheelPanel, nullptr);
    // The list size comes from the panel's template and the limit from code, so changing one
    // without the other fails here.
    EXPECT_EQ(static_cast<int>(wheelPanel->ObjUseCountList.size()), OnlineTurnTableSystem::FinalRewardUseCount)
        << "the red dot on the map and the wheel's final reward count the same markers";
    engine::DestroyImmediate(wheelView);
}

TEST_F(TimedButtonsTest, TheBoxButtonStaysWhileABoxRemainsAndGoesForGoodAfterTheLast) {
    ASSERT_EQ(box->TotalCount(), 14) << "the chain's boxes, not the table's four rows";
    EndlessRewardLocalData& record = *Data().EndlessRewardLocalDataAgent();
    // 13 of 14 boxes taken leave one, so the button has to stay.
    record.SetGetRewardBoxCount(13);
    frames.Frames(2);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    // The write itself hides nothing: the button looks at the record in its next frame, so it is
    // still active right after the call.
    record.SetGetRewardBoxCount(14);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    frames.Frames(1);
    EXPECT_FALSE(box->gameObject()->activeSelf()) << "gone the next frame";
    record.SetGetRewardBoxCount(0);
    frames.Frames(2);
    EXPECT_FALSE(box->gameObject()->activeSelf()) << "a hidden button stays hidden while the window lives";
}

TEST_F(TimedButtonsTest, ADestroyedButtonIsNoLongerCalled) {
    auto pot = Pot(600);
    online->BindSystem(pot);
    // The pot outlives the button here, so the next call would reach a dead button if destroying
    // it did not also end its registration.
    engine::DestroyImmediate(view.Get());
    pot->CheckOnlineSystem(10, 1);
    // The reference reads as unset once the object is destroyed, so TearDown does not destroy the
    // view a second time.
    EXPECT_FALSE(view);
}

}  // namespace
