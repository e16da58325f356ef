// The game window in a running level of the test tables: the closed sign, the time, the combo bar and
// its ring, the crediting of the pending combo coins with their label and flight, the pause and cake
// buttons outside the running states, and a restart with coins still on their way.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/economy/PropManager.h"
#include "app/event/AddDelayComboCoinEvent.h"
#include "app/event/HideCloseEvent.h"
#include "app/event/RefreshComboEvent.h"
#include "app/event/RefreshComboTimeEvent.h"
#include "app/event/RefreshCustomerCountEvent.h"
#include "app/event/RefreshGameTimeEvent.h"
#include "app/window/UIPropPurchase.h"
#include "data/save/PropLocalData.h"
#include "data/tables/ComboData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/event/EventManager.h"
#include "level/hud/BillEffectItem.h"
#include "level/hud/UICakeItem.h"
#include "level/hud/UIComboItem.h"
#include "level/hud/UIFailureConditionItem.h"
#include "level/hud/UIGameModeItem.h"
#include "level/hud/UIGoalModeItem.h"
#include "level/window/UIGame.h"
#include "tests/level/LevelFixture.h"

namespace leveltest {
namespace {

// Plays levels of the test tables through the real game window and checks what its panel shows.
// Run brings a level to the Running state; from there a test raises events as the running game
// would, or sets pending coins on the result and steps frames until the window credits them. Game
// and Panel look the window up afresh at every call, and Combo, SignUp and BarX read through Panel
// without a null check, so the game window must be open before they are used. Crediting moves
// DelayComboCoin into ComboCoinCount at once, while the label, the coin flight and the goal bar
// follow on later frames.
class UIGameTest : public LevelFixture {
protected:
    // A level stays in Init while its goal window is up, so the goal is closed before Running is
    // expected. Game is checked ahead of Panel, which tells a missing window from a window without
    // its panel.
    void Run(int levelId) {
        EnterLevel(levelId);
        CloseGoal();
        ASSERT_EQ(State(), LevelFsmState::Running);
        ASSERT_NE(Game(), nullptr);
        ASSERT_NE(Panel(), nullptr);
    }
    static UIGame* Game() {
        // The cast gives null both when no such window is found and when it is of another type.
        return dynamic_cast<UIGame*>(UIManager::Current()->FindWindow(UIRootType::Window, "UIGamePanel"));
    }
    static UIGamePanel* Panel() { return Game() ? Game()->MainPanel() : nullptr; }
    static UIComboItem* Combo() { return Panel()->ComboItem.Get(); }
    static bool SignUp() { return Panel()->ObjClose->activeSelf(); }
    static float BarX() { return Panel()->GoalModeItem->TransBar->localPosition().x; }
    // E is named by the caller and the payload types are deduced by value, so an argument must
    // already have the event's type: hence 0.2f, and the cast to const ComboData* for a row's
    // address.
    template <class E, class... A>
    static void Raise(A... args) {
        EventManager::Instance()->TriggerEvent<E>()->Data(args...).Trigger();
    }
    /// Frames until the pending combo coins are credited; false after `seconds`.
    bool UntilCredited(double seconds) {
        // The count is read before each step and once more after the last, so a credit landing on
        // the final frame still counts. It has to start at zero, or this returns true without
        // waiting.
        for (int i = 0; i < frames.FramesIn(seconds); ++i) {
            if (Result()->ComboCoinCount > 0) return true;
            frames.Frames(1);
        }
        return Result()->ComboCoinCount > 0;
    }
};

TEST_F(UIGameTest, TheClosedSignGoesUpOnceWhenCustomersOrTimeRunOut) {
    Run(100101);
    UIGameModeItem* mode = Panel()->GameModeItem.Get();
    // No frame is stepped in this test, so the level's own clock cannot overwrite the raised
    // values. Time is rounded up: 0.2 shows as 00:01, and 00:00 appears at zero itself.
    Raise<Kettlemoor::RefreshGameTimeEvent>(0.2f);
    EXPECT_EQ(mode->TxtRedTimeLimit->text(), "00:01") << "a fifth of a second is one second left";
    EXPECT_FALSE(SignUp());
    Raise<Kettlemoor::RefreshGameTimeEvent>(0.0f);
    EXPECT_TRUE(SignUp());
    EXPECT_EQ(mode->TxtRedTimeLimit->text(), "00:00");

    Raise<Kettlemoor::HideCloseEvent>();
    EXPECT_FALSE(SignUp());
    EXPECT_FALSE(Game()->IsShowClosed());
    Raise<Kettlemoor::RefreshCustomerCountEvent>(0);
    // A repeated zero leaves the sign up.
    Raise<Kettlemoor::RefreshCustomerCountEvent>(0);
    EXPECT_TRUE(SignUp());
    EXPECT_TRUE(Game()->IsShowClosed());
    Raise<Kettlemoor::HideCloseEvent>();
    Raise<Kettlemoor::RefreshCustomerCountEvent>(3);
    EXPECT_FALSE(SignUp());
    // A count below zero is taken like zero. The sign can rise again because HideCloseEvent took
    // it down and cleared IsShowClosed.
    Raise<Kettlemoor::RefreshCustomerCountEvent>(-1);
    EXPECT_TRUE(SignUp()) << "again after the level went on";
}

TEST_F(UIGameTest, TheComboBarRisesWithTheLevelAndItsRingFollowsTheRowsTime) {
    Run(100101);
    Level()->IsStopCombo = true;  // the running state's own time events stay out of this
    // The row is handed over by address and stays in scope for the time events that follow.
    ComboData two;
    two.ComboCount = 3;
    two.Time = 2;
    Raise<Kettlemoor::RefreshComboEvent>(3, static_cast<const ComboData*>(&two), 0.5f, false);
    // The bar's target is level over five: 3 / 5 = 0.6. The ring shows the share of the row's time
    // left: 1 - 0.5 / 2 = 0.75.
    EXPECT_FLOAT_EQ(Game()->ComboBarValue(), 0.6f);
    EXPECT_FLOAT_EQ(Combo()->ImgComboTimeCountDown->fillAmount(), 0.75f);
    frames.Frames(6);
    // ComboBarValue jumps to the target at once; the drawn fill needs these six frames to reach
    // it.
    EXPECT_FLOAT_EQ(Combo()->ImgComboLevelBar->fillAmount(), 0.6f) << "in 0.1 s";

    // 2.5 s is past the row's 2 s, so the combo ends. Target and ring drop at once, but the drawn
    // bar slides down: still above zero after 0.15 s, empty by 0.35 s.
    Raise<Kettlemoor::RefreshComboTimeEvent>(2.5f);
    EXPECT_EQ(Game()->ComboBarValue(), 0.0f) << "run out";
    EXPECT_EQ(Combo()->ImgComboTimeCountDown->fillAmount(), 0.0f);
    frames.Seconds(0.15);
    EXPECT_GT(Combo()->ImgComboLevelBar->fillAmount(), 0.0f) << "it empties over 0.3 s";
    frames.Seconds(0.2);
    EXPECT_EQ(Combo()->ImgComboLevelBar->fillAmount(), 0.0f);

    // Levels at or below zero give an empty bar, not a negative share.
    for (int level : {0, -1}) {
        Raise<Kettlemoor::RefreshComboEvent>(level, static_cast<const ComboData*>(&two), 0.0f, false);
        EXPECT_EQ(Game()->ComboBarValue(), 0.0f) << level;
    }

    // A row of no time leaves the ring empty, never NaN.
    ComboData instant;
    instant.ComboCount = 2;
    // The ring's share would be 0 / 0 here.
    instant.Time = 0;
    Raise<Kettlemoor::RefreshComboEvent>(2, static_cast<const ComboData*>(&instant), 0.0f, false);
    EXPECT_EQ(Combo()->ImgComboTimeCountDown->fillAmount(), 0.0f);
    EXPECT_FALSE(std::isnan(Combo()->ImgComboTimeCountDown->fillAmount()));
    EXPECT_GT(Game()->ComboBarValue(), 0.0f) << "not run out at its own time";

    // The row that fills the bar is forgotten: the next time event runs the combo out.
    ComboData top;
    top.ComboCount = 5;
    top.Time = 4.5f;
    Raise<Kettlemoor::RefreshComboEvent>(5, static_cast<const ComboData*>(&top), 0.0f, false);
    EXPECT_FLOAT_EQ(Game()->ComboBarValue(), 1.0f);
    EXPECT_EQ(Game()->CurComboData(), nullptr);
    // 0.1 s is far short of the row's 4.5 s; the combo ends because no row is held any more.
    Raise<Kettlemoor::RefreshComboTimeEvent>(0.1f);
    EXPECT_EQ(Game()->ComboBarValue(), 0.0f);
}

TEST_F(UIGameTest, CoinsPendingAtTheRunOutAreCreditedThenShownThenFlownToTheGoalBar) {
    Run(100101);                          // coins, goal 20
    Level()->CalculateCombo(3, nullptr);  // level 3, whose row lasts 5 s
    // Set after CalculateCombo so that exactly 40 coins are pending when the combo runs out. The
    // wait of 6 s below outlasts the row's 5 s.
    Result()->DelayComboCoin = 40;
    const float emptyBar = BarX();
    EXPECT_FLOAT_EQ(emptyBar, -400.0f);
    ASSERT_TRUE(UntilCredited(6));
    EXPECT_EQ(Result()->ComboCoinCount, 40) << "at once";
    EXPECT_EQ(Result()->DelayComboCoin, 0);
    EXPECT_FALSE(Combo()->ObjComboCoin->activeSelf());
    // The waits from here add up from the moment of crediting: 0.27 s is just short of the label's
    // 0.3 s delay, and 0.32 s is just past it.
    frames.Seconds(0.27);
    EXPECT_FALSE(Combo()->ObjComboCoin->activeSelf());
    EXPECT_TRUE(Level()->mUnRecycleBillEffectList.empty());
    frames.Seconds(0.05);
    EXPECT_TRUE(Combo()->ObjComboCoin->activeSelf()) << "0.3 s later";
    EXPECT_EQ(Combo()->TxtComboCoin->text(), "+40");
    ASSERT_EQ(Level()->mUnRecycleBillEffectList.size(), 1u) << "the coins fly";
    EXPECT_EQ(Level()->mUnRecycleBillEffectList[0]->EffectName, "UIBillEffect_Coin");
    // Now 0.87 s after crediting, with the coins still in the air; the next 0.1 s brings them down
    // at some point before 0.97 s.
    frames.Seconds(0.55);
    EXPECT_FLOAT_EQ(BarX(), emptyBar) << "the bar waits for the coins";
    frames.Seconds(0.1);
    EXPECT_TRUE(Level()->mUnRecycleBillEffectList.empty()) << "landed and back in its pool";
    EXPECT_GT(BarX(), emptyBar);
    frames.Seconds(0.5);
    // 40 coins are twice the goal of 20, yet the bar stops at x = 0, its full position, having
    // started from -400.
    EXPECT_FLOAT_EQ(BarX(), 0.0f);
    EXPECT_EQ(Result()->ComboCoinCount, 40) << "credited once";
}

TEST_F(UIGameTest, ALevelOfAnotherGoalAndNoConditionRowCreditsWithoutAFlight) {
    Run(100501);  // likes, and a condition id with no row
    // With no condition row to read, all three condition displays must be hidden.
    UIFailureConditionItem* failure = Panel()->FailureConditionItem.Get();
    EXPECT_FALSE(failure->ObjBurn->activeSelf());
    EXPECT_FALSE(failure->ObjCustomerAngry->activeSelf());
    EXPECT_FALSE(failure->ObjGarbage->activeSelf());
    EXPECT_TRUE(Panel()->GoalModeItem->ObjLikeIcon->activeSelf());
    frames.Seconds(1);
    EXPECT_EQ(Panel()->GameModeItem->TxtTimeLimit->text(), "00:59") << "the clock still shows";

    Level()->CalculateCombo(3, nullptr);
    Result()->DelayComboCoin = 40;
    ASSERT_TRUE(UntilCredited(6));
    // Past the label's 0.3 s delay, when a coin level would already have coins in flight.
    frames.Seconds(0.35);
    EXPECT_EQ(Combo()->TxtComboCoin->text(), "+40");
    EXPECT_TRUE(Level()->mUnRecycleBillEffectList.empty()) << "no coin flies";
    EXPECT_EQ(Result()->ComboCoinCount, 40);
}

TEST_F(UIGameTest, TheEndOfARunCreditsItsLiveComboOnceAndNothingWhenNoneIsPending) {
    Run(100101);
    Raise<Kettlemoor::AddDelayComboCoinEvent>();
    EXPECT_FALSE(Combo()->ObjComboCoin->activeSelf()) << "nothing pending: nothing shows";
    EXPECT_TRUE(Level()->mUnRecycleBillEffectList.empty());
    EXPECT_EQ(Result()->ComboCoinCount, 0);

    // An extra run ends with a live combo: credited, shown and flown before the goal summary.
    Level()->ChangeLevelState(LevelFsmState::Extra);
    Level()->CalculateCombo(3, nullptr);
    Result()->DelayComboCoin = 40;
    // No frame is stepped between this change and the checks, so crediting, label and flight all
    // happen within the state change, without the 0.3 s delay of a normal run-out.
    Level()->ChangeLevelState(LevelFsmState::GoalEnd);
    EXPECT_EQ(Result()->ComboCoinCount, 40);
    EXPECT_EQ(Result()->DelayComboCoin, 0);
    EXPECT_EQ(Combo()->TxtComboCoin->text(), "+40");
    EXPECT_TRUE(Combo()->ObjComboCoin->activeSelf());
    EXPECT_EQ(Level()->mUnRecycleBillEffectList.size(), 1u);
    // The first credit emptied DelayComboCoin, so a second event has nothing to add.
    Raise<Kettlemoor::AddDelayComboCoinEvent>();
    EXPECT_EQ(Result()->ComboCoinCount, 40) << "never twice";
}

TEST_F(UIGameTest, ThePauseAndCakeButtonsActOnlyWhileTheLevelRuns) {
    // Run is not used here because it would close the goal window and leave Init.
    EnterLevel(100501);
    ASSERT_EQ(State(), LevelFsmState::Init);
    Panel()->BtnConfig->onClick().Invoke();
    EXPECT_FALSE(IsOpen("UIConfigPanel")) << "in Init the pause button does nothing";
    UICakeItem* cake = Panel()->CakeItem.Get();
    EXPECT_TRUE(cake->gameObject()->activeSelf()) << "shown from its open level on";
    PropLocalData* stock = Kettlemoor::PropManager::Instance()->GetPropLocalData(17);
    ASSERT_NE(stock, nullptr);
    // With no stock, a click in Running would pause the game and open the purchase window, so the
    // checks below show that Init blocks both.
    stock->SetRemainCount(0);
    cake->OnClickUseCake();
    EXPECT_FALSE(Level()->IsPauseGame());
    Window* purchase = UIManager::Current()->FindWindow(UIRootType::TopWindow, "UIPropPurchasePanel");
    // The window may be absent or present but inactive; either counts as closed.
    EXPECT_TRUE(!purchase || !purchase->IsActive);

    CloseGoal();
    Panel()->BtnConfig->onClick().Invoke();
    EXPECT_TRUE(IsOpen("UIConfigPanel"));
}

TEST_F(UIGameTest, WithNoCakeTheButtonPausesForThePurchaseAndClosingResumes) {
    Run(100501);
    PropLocalData* stock = Kettlemoor::PropManager::Instance()->GetPropLocalData(17);
    ASSERT_NE(stock, nullptr);
    stock->SetRemainCount(0);
    UICakeItem* cake = Panel()->CakeItem.Get();
    // The stock was written straight to the save record, so the item is redrawn before its add
    // mark and count are read.
    cake->RefreshUI();
    EXPECT_TRUE(cake->ObjAdd->activeSelf());
    EXPECT_FALSE(cake->ObjCakeCount->activeSelf());
    cake->OnClickUseCake();
    EXPECT_TRUE(Level()->IsPauseGame());
    auto* purchase = dynamic_cast<Kettlemoor::UIPropPurchase*>(
        UIManager::Current()->FindWindow(UIRootType::TopWindow, "UIPropPurchasePanel"));
    ASSERT_NE(purchase, nullptr);
    ASSERT_TRUE(purchase->IsActive);
    ASSERT_NE(purchase->ShopItem(), nullptr);
    EXPECT_EQ(purchase->Source(), "局内蛋糕按钮");
    purchase->OnClickClose();
    // The purchase window is closed without buying; the resume may take some frames, so it is
    // awaited. The stock must still be zero afterwards.
    ASSERT_TRUE(TickUntil([] { return !LevelManager::Instance()->IsPauseGame(); }));
    EXPECT_EQ(stock->RemainCount(), 0);
    EXPECT_TRUE(cake->ObjAdd->activeSelf());
}

TEST_F(UIGameTest, BelowItsOpenLevelTheCakeIsHidden) {
    // This level lies below the cake's open level, unlike 100501 in the two tests above.
    Run(100101);
    EXPECT_FALSE(Panel()->CakeItem->gameObject()->activeSelf());
}

TEST_F(UIGameTest, ARestartDropsTheCoinsStillOnTheirWay) {
    Run(100101);
    Level()->CalculateCombo(3, nullptr);
    Result()->DelayComboCoin = 40;
    ASSERT_TRUE(UntilCredited(6));
    Level()->RestartGame();  // the "+40" label is still waiting
    // The restart puts the goal window up again, and the new run has to reach Running before its
    // frames are watched.
    CloseGoal();
    // Two seconds cover the old run's whole schedule, label at 0.3 s and landing before 0.97 s.
    // Checking every frame catches a label or coin that shows only briefly.
    for (int i = 0; i < frames.FramesIn(2); ++i) {
        frames.Frames(1);
        ASSERT_FALSE(Combo()->ObjComboCoin->activeSelf()) << "no label of the old run, frame " << i;
        ASSERT_TRUE(Level()->mUnRecycleBillEffectList.empty()) << "no coin of the old run, frame " << i;
    }
    EXPECT_EQ(Result()->ComboCoinCount, 0);
    EXPECT_FLOAT_EQ(BarX(), -400.0f);
}

}  // namespace
}  // namespace leveltest
