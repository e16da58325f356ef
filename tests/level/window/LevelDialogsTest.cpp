// The in-level dialogs with their shipped templates and clip lengths: the goal window and its flights,
// the pause menu, the extra chance, the goal summary, and the win and fail windows that save the outcome.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/audio/AudioManager.h"
#include "app/economy/UpgradeManager.h"
#include "app/event/SSP_InterstitialCloseEvent.h"
#include "app/window/UIBuyEnergy.h"
#include "data/save/AudioLocalData.h"
#include "data/save/PropLocalDataManager.h"
#include "engine/Prefs.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/widget/UIExtraChancePropItem.h"
#include "level/window/UIConfig.h"
#include "level/window/UIExtraChance.h"
#include "level/window/UIGameFail.h"
#include "level/window/UIGameWin.h"
#include "level/window/UIGoal.h"
#include "level/window/UIGoalEnd.h"
#include "tests/level/window/LevelWindowFixture.h"

namespace leveltest {
namespace {

// Drives the level dialogs through whole runs of a level. A test enters a level, usually lets the
// goal window run out, writes coins, burns or revives straight onto the result sheet, and then
// pushes the level state machine into the state whose window is wanted. The sheet has to be filled
// before that push, because the windows judge and grant from it as they open. Ticks or seconds
// then carry the show and hide clips forward, and the checks read widgets, level state, saved data
// and logged events. Steps that wait for a clip are checked on both sides of its end.
class LevelDialogsTest : public LevelWindowFixture {
protected:
    /// In the level at Running, its goal window gone by itself.
    void Play(int levelId) {
        // Leaves the goal window open with the level still at Init, so the second call is what
        // brings the level to Running.
        EnterLevel(levelId);
        RunGoalWindowOut();
    }
    /// The sheet settles: the result window opens (no interstitial is ready) and shows.
    void Settle() {
        // Winning or failing is decided by what the sheet holds at this moment. Coins, keys and
        // energy are granted or spent during these ticks, so callers take their "before" values
        // first.
        Level()->ChangeLevelState(LevelFsmState::Settlement);
        Tick(30);
    }
    // Tells which layout the extra chance window picked: the tests expect 1 for the advertisement
    // and diamond offer and 2 for use from stock.
    static int ShowValue(Window* window, engine::Animator* animator) {
        (void)window;
        // A missing animator reads as -1, which matches neither layout, so the check fails instead
        // of crashing.
        return animator ? animator->GetInteger(engine::Animator::StringToHash("show")) : -1;
    }
    // Looks the window up anew on each call, and still finds it after it has closed, which lets a
    // test read IsActive as false afterwards.
    static UIExtraChance* ExtraChance() { return Find<UIExtraChance>(ConStrUI::ExtraChancePanel); }
    /// Time-limit level 100101 out of time short of its goal: the extra chance for time opens.
    void RunOutOfTime() {
        // The goal is 20 coins and no coins are put on the sheet. Forcing CheckExtra saves playing
        // through the 90 seconds.
        Play(100101);
        Level()->ChangeLevelState(LevelFsmState::CheckExtra);
        Tick(30);
    }
};

// ---------------------------------------------------------------- goal window

TEST_F(LevelDialogsTest, TheGoalWindowClosesAfterBothFlightsItsStayAndItsHideClip) {
    EnterLevel(100101);
    auto* goal = Find<UIGoal>(ConStrUI::GoalPanel);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(TextOf(goal->MainPanel()->TxtTimeLimit.Get()), "90") << "plain seconds here";
    EXPECT_EQ(InfoOf(goal->MainPanel()->GoalCoin.Get()), "Earn 20 coins");
    EXPECT_FALSE(Active(goal->MainPanel()->FailBurn)) << "condition 0: no rows";
    // 0.3 s show, 1.5 s flights, 0.6 s stay, 0.2 s hide.
    frames.Seconds(1.7);
    // The flights land at 0.3 + 1.5 = 1.8 s: at 1.7 s none has, at 1.9 s both have.
    EXPECT_EQ(goal->IconFlyEndCount(), 0);
    frames.Seconds(0.2);
    EXPECT_EQ(goal->IconFlyEndCount(), 2);
    frames.Seconds(0.65);
    // 2.55 s have passed and the hide clip ends at 2.6 s, so the window is still up and the level
    // must not have started.
    EXPECT_EQ(State(), LevelFsmState::Init);
    EXPECT_TRUE(goal->IsActive);
    frames.Seconds(0.1);
    EXPECT_FALSE(goal->IsActive);
    // At 2.65 s the window is gone, and its closing is what moves the level on to Running.
    EXPECT_EQ(State(), LevelFsmState::Running);
}

TEST_F(LevelDialogsTest, TheGoalWindowCountsTheTimelineAndShowsTheBonusOverTheHardVariant) {
    EnterLevel(100601);
    // The goal window is already open when the flag is set, so it is closed and opened again to
    // lay itself out as a bonus level.
    Run()->IsBonusLevel = true;
    UIManager::Current()->CloseWindow(UIRootType::Window, ConStrUI::GoalPanel, true, false);
    UIManager::Current()->OpenWindow(UIRootType::Window, ConStrUI::GoalPanel);
    UIGoalPanel* panel = Find<UIGoal>(ConStrUI::GoalPanel)->MainPanel();
    EXPECT_EQ(TextOf(panel->TxtCustomerLimit.Get()), "4");
    // Level 100601 is also a hard level. Here the bonus panel wins over the hard one; the goal
    // summary orders the two the other way round.
    EXPECT_TRUE(Active(panel->ObjPanelBonus));
    EXPECT_FALSE(Active(panel->ObjPanelHard));
    EXPECT_TRUE(Active(panel->FailBurn)) << "the row's condition type (3, no burn)";
    EXPECT_EQ(InfoOf(panel->FailBurn.Get()), "Don't burn any food");
}

TEST_F(LevelDialogsTest, AnEffectWithoutItsFlightIsLoggedReturnedAndCountsAsLanded) {
    // Replaces the coin effect's template with one that has no flight script. It must happen
    // before the level is entered, as the goal window starts its flights from there. The temporary
    // stream closes at the end of the statement, so the file is complete by then.
    std::ofstream(root / "UI/Item/UIGoalEffect_Coin.json")
        << R"({"name": "UIGoalEffect_Coin", "components": [{"type": "RectTransform"}]})";
    EnterLevel(100101);
    RunGoalWindowOut();
    // Two flights land in this level when all is well, and one error means that just the coin's
    // effect was hit.
    EXPECT_EQ(ErrorLines("没有获取到订单效果脚本 GoalEffectItem"), 1);
    engine::Transform* effects = UIManager::Current()->GetUIRoot(UIRootType::Effect);
    // The pooled object may stay under the effect root, but not active. The name is matched by
    // substring, so a suffix on the instance does not hide it.
    for (engine::Transform* child : effects->children())
        EXPECT_FALSE(child->gameObject()->name().find("UIGoalEffect_Coin") != std::string::npos &&
                     child->gameObject()->activeSelf())
            << "the broken effect is back in its pool";
}

// ---------------------------------------------------------------- pause

class PauseTest : public LevelDialogsTest {
protected:
    // Gives null if the window under that name is of another class. The ticks let it finish
    // opening before a test clicks in it.
    UIConfig* OpenPause() {
        auto* window =
            dynamic_cast<UIConfig*>(UIManager::Current()->OpenWindow(UIRootType::Window, ConStrUI::ConfigPanel));
        Tick(30);
        return window;
    }
};

TEST_F(PauseTest, ANewPlayerInTheFirstLevelHasNoHomeButton) {
    Play(100101);
    // 100100 lies below the level being played, which is how a player who has not yet got past the
    // first level looks in the save.
    Local()->StageLocalDataManagerAgent()->SetLatestLevelId(100100);
    UIConfig* pause = OpenPause();
    EXPECT_FALSE(Active(pause->MainPanel()->BtnHome));
    EXPECT_TRUE(Active(pause->MainPanel()->BtnBGM));
    pause->OnClickConfig();
    Tick(30);
    // Changed between two openings: the same level now counts as reached, and the next opening has
    // to bring the home button back.
    Local()->StageLocalDataManagerAgent()->SetLatestLevelId(100101);
    pause = OpenPause();
    EXPECT_TRUE(Active(pause->MainPanel()->BtnHome)) << "reopened, it unfolds again";
}

TEST_F(PauseTest, MusicToggledTwiceIsSavedEachTime) {
    Play(100101);
    UIConfig* pause = OpenPause();
    const bool before = Local()->AudioLocalDataAgent()->BgmOn();
    pause->OnClickBGM();
    Tick();
    // The saved text is searched for the flipped value: with music on before, the first click must
    // have written "false".
    EXPECT_NE(engine::Prefs::GetString("audio_localdata").find(before ? "false" : "true"), std::string::npos);
    // The crossed-out mark is the opposite of the music state, so after one click it is visible
    // exactly when music was on before.
    EXPECT_EQ(Active(pause->MainPanel()->ObjCloseBGM), before);
    pause->OnClickBGM();
    Tick();
    // Two clicks cancel out. The saved flag, the audio manager and the mark are each checked,
    // since a toggle has to move all three together.
    EXPECT_EQ(Local()->AudioLocalDataAgent()->BgmOn(), before);
    EXPECT_EQ(AudioManager::Instance()->CanPlayAudioBGM(), before);
    EXPECT_FALSE(Active(pause->MainPanel()->ObjCloseBGM));
}

TEST_F(PauseTest, TheLevelStaysPausedUntilNoAndResumesAfterItsClip) {
    Play(100101);
    UIConfig* pause = OpenPause();
    EXPECT_TRUE(Level()->IsPauseGame());
    // Asks for confirmation and does not leave: the confirm panel shows and the level stays paused
    // underneath it.
    pause->OnClickHome();
    Tick(30);
    EXPECT_TRUE(Active(pause->MainPanel()->TransPanelRoot.Get()));
    EXPECT_TRUE(Level()->IsPauseGame());
    pause->OnClickNo();
    EXPECT_TRUE(Level()->IsPauseGame()) << "until the hide clip ends";
    // Long enough for the hide clip, whose end both resumes the level and deactivates the window.
    Tick(15);
    EXPECT_FALSE(Level()->IsPauseGame());
    EXPECT_FALSE(pause->IsActive);
}

// Energy before quitting and what must be left afterwards, where -1 stands for infinite.
struct QuitCase {
    // Ends up in the test's name, so it must be unique within the suite and made of letters,
    // digits or underscores, as googletest demands.
    const char* name;
    int energy;
    int after;
};

class PauseQuitTest : public PauseTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(PauseQuitTest, YesSpendsTheEnergyThenLeavesForTheMap) {
    Play(100101);
    // Puts the save at the current level, the state in which the pause menu offers its home
    // button.
    Local()->StageLocalDataManagerAgent()->SetLatestLevelId(100101);
    SetEnergy(GetParam().energy);
    UIConfig* pause = OpenPause();
    pause->OnClickHome();
    Tick(30);
    pause->OnClickYes();
    Tick(15);
    // Quitting costs 5, so 30 becomes 25. Infinite energy must be left alone: taking 5 from -1
    // would give -6 and lose the meaning of the marker.
    EXPECT_EQ(Energy(), GetParam().after);
    EXPECT_EQ(Fsm().CurState(), GameFsmState::MainScene);
}

INSTANTIATE_TEST_SUITE_P(Energy, PauseQuitTest,
                         ::testing::Values(QuitCase{"Thirty", 30, 25}, QuitCase{"Infinite", -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- extra chance

TEST_F(LevelDialogsTest, AFiredConditionInACountLimitLevelOffersTryAgain) {
    Play(100301);
    // Must be on the sheet before the state changes, since the window picks its case from the
    // condition that fired.
    Result()->GabageFoodCount = 1;
    Level()->ChangeLevelState(LevelFsmState::TargetFail);
    Tick(30);
    UIExtraChance* window = ExtraChance();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->CurCase(), UIExtraChance::Case::TryAgain);
    EXPECT_TRUE(Active(window->MainPanel()->PropRevive));
    EXPECT_FALSE(Active(window->MainPanel()->PropExtraCustomer));
}

TEST_F(LevelDialogsTest, TimeShortWithNoStockOffersTheAdvertisementAndTheDiamondPrice) {
    RunOutOfTime();
    // The window is already open when the stock is emptied, so its layout was chosen from the
    // earlier amount. Leaving CheckExtra and entering it again makes it choose afresh.
    SetStock(12, 0);
    Level()->ChangeLevelState(LevelFsmState::GoalEnd);  // out, and in again with no stock
    Level()->ChangeLevelState(LevelFsmState::Running);
    Level()->ChangeLevelState(LevelFsmState::CheckExtra);
    Tick(30);
    UIExtraChance* window = ExtraChance();
    ASSERT_NE(window, nullptr);
    UIExtraChancePanel* panel = window->MainPanel();
    EXPECT_EQ(window->CurCase(), UIExtraChance::Case::ExtraTime);
    EXPECT_TRUE(Active(panel->BtnAd));
    EXPECT_TRUE(Active(panel->BtnBuy_Diamond));
    EXPECT_FALSE(Active(panel->BtnUseProp));
    EXPECT_EQ(TextOf(panel->TxtBtnDiamond.Get()), "x20");
    EXPECT_EQ(panel->StrMsg->Key(), "key_playingbuy2");
    EXPECT_EQ(ShowValue(window, panel->AnimatorController.Get()), 1);
    EXPECT_TRUE(Active(panel->PropExtraTime->ObjAdd.Get()));
}

TEST_F(LevelDialogsTest, UsingFromStockCountsARevivePerChanceAndContinuesInExtra) {
    Play(100201);
    // Prop 11 is what a customer-limit level uses, as 12 is for the time-limit level. Two pieces
    // cover the two chances played below.
    SetStock(11, 2);
    Level()->ChangeLevelState(LevelFsmState::CheckExtra);
    Tick(30);
    UIExtraChance* window = ExtraChance();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ShowValue(window, window->MainPanel()->AnimatorController.Get()), 2) << "the stock layout";
    window->OnClickUseProp();
    // The piece is taken at the click, while the level moves on when the window has closed. A
    // change that ties both to the same moment breaks one of these two checks.
    EXPECT_EQ(Stock(11), 1);
    EXPECT_EQ(State(), LevelFsmState::CheckExtra) << "until the window has closed";
    Tick(15);
    EXPECT_EQ(State(), LevelFsmState::Extra);
    EXPECT_EQ(Result()->ReviveCount, 1);
    const auto uses = Events("props_change");
    ASSERT_FALSE(uses.empty());
    // The newest props_change event must name the revive page as the place of use.
    EXPECT_NE(uses.back().find("复活页面/使用道具"), std::string::npos);

    // Running short again in Extra leads back to the same window, which must accept a second use
    // and not remember the first as done.
    Level()->ChangeLevelState(LevelFsmState::CheckExtra);
    Tick(30);
    ExtraChance()->OnClickUseProp();
    Tick(15);
    EXPECT_EQ(Result()->ReviveCount, 2) << "a second chance counts a second revive";
}

TEST_F(LevelDialogsTest, TheAdvertisementsRewardAddsTheRowThenUsesOneAndOtherKindsAreIgnored) {
    RunOutOfTime();
    SetStock(12, 0);
    // Rewards reach whoever listens, so a reward meant for the win window arrives here too and
    // must change nothing.
    RewardAd(RewardAdEnum::UIGameWin_DoubleGold);
    EXPECT_EQ(Stock(12), 0);
    RewardAd(RewardAdEnum::UIExtraChance_GetProp);
    // The stock goes 0, 1, 0, which looks the same as nothing happening. The state and the two
    // events below prove that the reward was really used.
    EXPECT_EQ(Stock(12), 0) << "row count 1 added, one used";
    Tick(15);
    EXPECT_EQ(State(), LevelFsmState::Extra);
    const auto events = Events("props_change");
    ASSERT_GE(events.size(), 2u);
    // The gain is logged before the use, so it is the second from the end.
    EXPECT_NE(events[events.size() - 2].find("复活道具/看广告获取"), std::string::npos);
}

TEST_F(LevelDialogsTest, DecliningMovesToTheGoalSummaryAtOnce) {
    RunOutOfTime();
    ExtraChance()->OnClickClose();
    // No tick lies between the click and this check: declining does not wait for the hide clip,
    // unlike using a prop. The summary is thus open while this window is still hiding.
    EXPECT_EQ(State(), LevelFsmState::GoalEnd);
    EXPECT_TRUE(IsOpen(ConStrUI::GoalEndPanel));
    Tick(15);
    EXPECT_FALSE(ExtraChance()->IsActive);
    EXPECT_EQ(Result()->ReviveCount, 0);
}

TEST_F(LevelDialogsTest, AMissingStockRecordIsLoggedAndReadAsNoneInStock) {
    Play(100101);
    // Bound by reference, so the erase below changes the live list and not a copy. It comes after
    // the level has started and before the window looks for its stock.
    auto& records = Local()->PropLocalDataManagerAgent()->PropLocalDataList();
    records.erase(
        std::remove_if(records.begin(), records.end(), [](const PropLocalData& r) { return r.PropId() == 12; }),
        records.end());
    Level()->ChangeLevelState(LevelFsmState::CheckExtra);
    Tick(30);
    EXPECT_EQ(ErrorLines("道具本地数据为 Null，id：12"), 1);
    // A missing record leads to the same offer as a stock of zero, so the player still gets a way
    // to continue.
    EXPECT_TRUE(Active(ExtraChance()->MainPanel()->BtnAd));
    EXPECT_FALSE(Active(ExtraChance()->MainPanel()->BtnUseProp));
}

// ---------------------------------------------------------------- goal summary

struct SummaryCase {
    const char* name;
    // Coins and combo coins stay below the goal of 500 in the first case, whether counted apart
    // (380) or together (440).
    int coins;
    int combo;
    int burns;
    const char* goalText;
    bool goalDone;
    // A condition's row appears in the summary when it fired; a kept condition is left out.
    bool burnShown;
};

class GoalSummaryTest : public LevelDialogsTest, public ::testing::WithParamInterface<SummaryCase> {};

TEST_P(GoalSummaryTest, ShowsWhatTheGoalMissedAndTheConditionThatFired) {
    const SummaryCase& c = GetParam();
    Play(100601);  // coin goal 500, no burn
    // All three values have to be in place before GoalEnd, as entering that state opens the
    // summary that reads them.
    Result()->CoinCount = c.coins;
    Result()->ComboCoinCount = c.combo;
    Result()->BurnCount = c.burns;
    Level()->ChangeLevelState(LevelFsmState::GoalEnd);
    Tick(20);
    UIGoalEndPanel* panel = Find<UIGoalEnd>(ConStrUI::GoalEndPanel)->MainPanel();
    // Both cases are losses, for different reasons: one misses the goal, the other reaches it
    // exactly and breaks the no-burn condition.
    EXPECT_TRUE(Active(panel->ObjFail));
    EXPECT_FALSE(Active(panel->ObjWin));
    EXPECT_EQ(InfoOf(panel->GoalCoin.Get()), c.goalText);
    EXPECT_EQ(Done(panel->GoalCoin.Get()), c.goalDone);
    EXPECT_EQ(Active(panel->FailBurn), c.burnShown);
    // The done mark is checked just when the row is shown; a fired condition must appear as not
    // done.
    if (c.burnShown) {
        EXPECT_FALSE(Done(panel->FailBurn.Get()));
    }
    // The level's condition is no burn, so the other two rows stay hidden whatever the sheet
    // holds.
    EXPECT_FALSE(Active(panel->FailGarbage));
    EXPECT_FALSE(Active(panel->FailCustomerAngry));
    EXPECT_TRUE(Active(panel->ObjPanelHard)) << "hard before bonus here";
}

// In the second case 500 coins meet a goal of 500, so equality is enough for the done mark. The
// single burn still turns the level into a loss and brings up its row.
INSTANTIATE_TEST_SUITE_P(Sheets, GoalSummaryTest,
                         ::testing::Values(SummaryCase{"ShortOfTheGoal", 380, 60, 0, "Earn {0} coins", false, false},
                                           SummaryCase{"GoalMetButBurnt", 500, 0, 1, "Earn 0 coins", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelDialogsTest, AWonLevelShowsOnlyTheBannerAndTheSummaryMovesOnAfterItsStay) {
    Play(100601);
    // Above the goal of 500 with no burn, so both the goal and the condition are satisfied.
    Result()->CoinCount = 600;
    Level()->ChangeLevelState(LevelFsmState::GoalEnd);
    frames.Seconds(0.3);
    UIGoalEnd* window = Find<UIGoalEnd>(ConStrUI::GoalEndPanel);
    EXPECT_TRUE(Active(window->MainPanel()->ObjWin));
    EXPECT_FALSE(Active(window->MainPanel()->ObjFail));
    // 0.3 s show, 0.6 s stay, 0.2 s hide.
    frames.Seconds(0.75);
    // 1.05 s in, with the summary ending at 0.3 + 0.6 + 0.2 = 1.1 s; the next check falls at 1.15
    // s.
    EXPECT_EQ(State(), LevelFsmState::GoalEnd);
    frames.Seconds(0.1);
    EXPECT_EQ(State(), LevelFsmState::Celebrate);
}

// ---------------------------------------------------------------- win

TEST_F(LevelDialogsTest, AWinAddsBillAndComboCoinsDiamondsAndAKeyAndTheDoubleAddsThemAgain) {
    Play(100601);
    // A save already further on than this win, to show that finishing an older level does not pull
    // the progress back.
    Local()->StageLocalDataManagerAgent()->SetLatestLevelId(100701);
    const int coins = Coins(), diamonds = Diamonds(), keys = Keys();
    // Sets a goal of 100 on the sheet itself, so 120 coins win although the level's own goal is
    // 500.
    Result()->GoalValue = 100;
    Result()->CoinCount = 120;
    Result()->ComboCoinCount = 30;
    Settle();
    auto* win = Find<UIGameWin>(ConStrUI::GameWinPanel);
    ASSERT_NE(win, nullptr);
    // 120 from the bill and 30 from combos are granted as the window opens, before any button is
    // clicked.
    EXPECT_EQ(Coins(), coins + 150);
    EXPECT_EQ(TextOf(win->MainPanel()->TxtCoin.Get()), "+150");
    EXPECT_EQ(Diamonds(), diamonds + 5);
    EXPECT_EQ(Keys(), keys + 1);
    EXPECT_TRUE(Stage1()->IsLevelPassed(100601));
    EXPECT_EQ(Result()->NextLevelId, 100602);
    EXPECT_EQ(Local()->StageLocalDataManagerAgent()->LatestLevelId(), 100701) << "the larger stays";
    // Compares pointers: the run must hold this very sheet and not one like it.
    EXPECT_EQ(Run()->JustPlayLevelResult.get(), Result());
    ASSERT_NE(win->WinEffect(), nullptr);
    EXPECT_TRUE(win->WinEffect()->activeInHierarchy());

    RewardAd(RewardAdEnum::UIGameWin_DoubleGold);
    Tick(15);
    // The doubling grants the same 150 once more, on top of what the window gave on opening.
    EXPECT_EQ(Coins(), coins + 300);
    // One event carries the full 300, so the doubling must not add an event of its own. The size
    // is asserted first because the next line indexes the list.
    ASSERT_EQ(Events("level_reward").size(), 1u);
    EXPECT_NE(Events("level_reward")[0].find("300"), std::string::npos);
    EXPECT_EQ(Fsm().CurState(), GameFsmState::MainScene);
}

TEST_F(LevelDialogsTest, ComboCoinsAloneAreAddedWithTheCoinLineHiddenAndTheLastRankLeadsNowhere) {
    Play(100501);
    // A goal of 0 is met by a sheet without bill coins, which leaves the combo coins as the sole
    // income.
    Result()->GoalValue = 0;
    Result()->ComboCoinCount = 30;
    const int coins = Coins();
    Settle();
    auto* win = Find<UIGameWin>(ConStrUI::GameWinPanel);
    EXPECT_FALSE(Active(win->MainPanel()->ObjCoin));
    EXPECT_EQ(Coins(), coins + 30);
    // 0 means that no level follows. The latest level then stays at the one just played and is not
    // overwritten with 0.
    EXPECT_EQ(Result()->NextLevelId, 0);
    EXPECT_EQ(Local()->StageLocalDataManagerAgent()->LatestLevelId(), 100501);
    win->OnClickContinue();
    Tick(15);
    EXPECT_EQ(Fsm().CurState(), GameFsmState::MainScene);
    ASSERT_EQ(Events("level_reward").size(), 1u);
    // The colon pins the start of the number, so a total of 130 would not pass for 30.
    EXPECT_NE(Events("level_reward")[0].find(":30"), std::string::npos);
}

TEST_F(LevelDialogsTest, ABonusWinGrantsCoinsAndTheKeyOnly) {
    Play(100601);
    Run()->IsBonusLevel = true;
    const int coins = Coins(), diamonds = Diamonds(), keys = Keys();
    Result()->GoalValue = 10;
    Result()->CoinCount = 40;
    // A marker value: finding 7 again afterwards shows that a bonus win does not write the next
    // level at all.
    Result()->NextLevelId = 7;
    Settle();
    EXPECT_EQ(Coins(), coins + 40);
    EXPECT_EQ(Keys(), keys + 1);
    EXPECT_EQ(Diamonds(), diamonds);
    // A bonus round must not mark the ordinary level with the same id as passed, nor pay its
    // diamonds.
    EXPECT_FALSE(Stage1()->IsLevelPassed(100601));
    EXPECT_EQ(Result()->NextLevelId, 7);
}

// ---------------------------------------------------------------- fail

TEST_F(LevelDialogsTest, AFailSpendsEnergyCountsTheLossAndKeepsTheResultOnlyWithoutAFiredCondition) {
    Play(100601);
    SetEnergy(30);
    // Short of the goal of 500 and without a burn, the kind of loss whose result is kept.
    Result()->CoinCount = 120;
    Settle();
    ASSERT_NE(Find<UIGameFail>(ConStrUI::GameFailPanel), nullptr);
    EXPECT_EQ(Energy(), 25);
    EXPECT_EQ(Run()->FailLevelId(), 100601);
    // Remembered instead of compared with a fixed number, so the later checks speak of the
    // increase alone.
    const int firstCount = Run()->FailCount();
    EXPECT_EQ(Stage1()->GetLevelLocalData(100601).ResultValue(), 120);
    EXPECT_EQ(Run()->JustPlayLevelResult.get(), Result());
    EXPECT_EQ(Events("level_end").size(), 1u);

    // The upgrade window and back: the same sheet, nothing spent or counted again.
    Find<UIGameFail>(ConStrUI::GameFailPanel)->OnClickUpgrade();
    Tick(15);
    // The upgrade manager keeps the name of the panel it was opened from, and closing the upgrade
    // panel uses it to return.
    EXPECT_EQ(Kettlemoor::UpgradeManager::Instance()->PrevPanelName(), ConStrUI::GameFailPanel);
    Kettlemoor::UpgradeManager::Instance()->CloseUpgradePanel(
        UIManager::Current()->FindWindow(UIRootType::Window, ConStrUI::UpgradePanel));
    Tick(30);
    EXPECT_TRUE(IsOpen(ConStrUI::GameFailPanel));
    // The fail window opens a second time on a sheet that has already been settled. Energy, loss
    // count and event must all stand as after the first opening.
    EXPECT_EQ(Energy(), 25);
    EXPECT_EQ(Run()->FailCount(), firstCount);
    EXPECT_EQ(Events("level_end").size(), 1u);

    // A second loss with a fired condition: counted again, the kept result untouched.
    Find<UIGameFail>(ConStrUI::GameFailPanel)->OnClickReplay();
    Tick(15);
    // A replay starts over with the goal window, so it has to run out before the sheet is filled
    // for the second loss.
    RunGoalWindowOut();
    // Better than the 120 kept earlier, so it would replace that value if the burn on the next
    // line did not rule the run out.
    Result()->CoinCount = 300;
    Result()->BurnCount = 1;
    Settle();
    EXPECT_EQ(Run()->FailCount(), firstCount + 1);
    EXPECT_EQ(Stage1()->GetLevelLocalData(100601).ResultValue(), 120);
    // 30, then 25 after the first loss and 20 after the second: losing costs 5, while the replay
    // between them costs nothing.
    EXPECT_EQ(Energy(), 20);
}

TEST_F(LevelDialogsTest, AReplayBelowTheCostGoesThroughThePurchase) {
    Play(100601);
    // Just enough to pay for the loss, which leaves 0 and puts the replay below its cost.
    SetEnergy(5);
    Settle();
    EXPECT_EQ(Energy(), 0);
    auto* fail = Find<UIGameFail>(ConStrUI::GameFailPanel);
    fail->OnClickReplay();
    Tick(30);
    // Looked up in the root that Find uses by default; in front of the level select the same
    // window lives in the TopWindow root.
    auto* purchase = Find<Kettlemoor::UIBuyEnergy>(ConStrUI::BuyEnergyPanel);
    ASSERT_NE(purchase, nullptr);
    ASSERT_TRUE(purchase->IsActive);
    purchase->OnClickClose();
    Tick(30);
    EXPECT_EQ(State(), LevelFsmState::Settlement) << "closed without buying: no replay";
    fail->OnClickReplay();
    Tick(30);
    // Enough diamonds for the purchase, whatever the save held before.
    Local()->CurrencyLocalDataAgent()->SetDiamond(1000);
    purchase->OnClickBuy();
    Tick(30);
    EXPECT_EQ(State(), LevelFsmState::Init) << "bought: the level starts again in place";
    // The purchase took energy from 0 to 30. Had the replay charged its cost as well, 25 would be
    // left.
    EXPECT_EQ(Energy(), 30) << "the replay itself spends nothing";
}

// ---------------------------------------------------------------- whole runs

TEST_F(LevelDialogsTest, ALevelThroughEveryWindowWithItsClipLengths) {
    EnterLevel(100201);
    frames.Seconds(2.55);
    EXPECT_EQ(State(), LevelFsmState::Init);
    frames.Seconds(0.1);
    EXPECT_EQ(State(), LevelFsmState::Running) << "goal window: 0.3 + 1.5 + 0.6 + 0.2 s";
    CustomerManagerBase* customers = Controller()->GetCustomerManager();
    // The level's timeline brings three customers, so the third departure uses up its limit. No
    // coins were earned, and the next tick therefore goes to the extra chance and not to a win.
    for (int i = 0; i < 3; ++i) customers->OnCustomerBeginLeave();
    Tick();
    EXPECT_EQ(State(), LevelFsmState::CheckExtra);
    frames.Seconds(0.35);
    ExtraChance()->OnClickClose();
    EXPECT_EQ(State(), LevelFsmState::GoalEnd);
    // Counted from the click, since the summary opens at once: 1.05 s is just before its end at
    // 1.1 s.
    frames.Seconds(1.05);
    EXPECT_EQ(State(), LevelFsmState::GoalEnd);
    frames.Seconds(0.1);
    EXPECT_EQ(State(), LevelFsmState::Celebrate) << "goal summary: 0.3 + 0.6 + 0.2 s";
    // About 0.05 s of the celebration has already passed at the check above, so Settlement is
    // expected some 1.1 s after it began.
    frames.Seconds(1.05);
    EXPECT_EQ(State(), LevelFsmState::Settlement);
    EXPECT_TRUE(IsOpen(ConStrUI::GameFailPanel));
    frames.Seconds(0.35);
    Find<UIGameFail>(ConStrUI::GameFailPanel)->OnClickClose();
    // Still inside the hide clip: the game must stay in the level until the clip is over.
    Tick(5);
    EXPECT_EQ(Fsm().CurState(), GameFsmState::Gameing);
    frames.Seconds(0.2);
    EXPECT_EQ(Fsm().CurState(), GameFsmState::MainScene) << "fail window: its 0.2 s hide, then out";
}

TEST_F(LevelDialogsTest, ASecondInterstitialCloseOpensNothingAndGrantsNothingTwice) {
    Play(100601);
    Result()->GoalValue = 10;
    Result()->CoinCount = 40;
    const int coins = Coins();
    Settle();
    ASSERT_TRUE(IsOpen(ConStrUI::GameWinPanel));
    // The window already opened without an interstitial, so this close event comes too late and
    // must find nothing left to do.
    EventManager::Instance()->TriggerEvent<Kettlemoor::SSP_InterstitialCloseEvent>()->Data().Trigger();
    Tick(30);
    // 40 and not 80: opening the window twice would pay the win twice.
    EXPECT_EQ(Coins(), coins + 40);
    EXPECT_EQ(Events("level_end").size(), 1u);
}

// Names the window that is on screen when the player leaves, each of which would move the level on
// when it closes.
struct QuitWhileOpenCase {
    const char* name;
    int open;  // 0 goal, 1 goal summary, 2 extra chance
};

class QuitWhileOpenTest : public LevelDialogsTest, public ::testing::WithParamInterface<QuitWhileOpenCase> {};

TEST_P(QuitWhileOpenTest, LeavingTheLevelMovesNoLevelState) {
    const int open = GetParam().open;
    EnterLevel(100101);
    if (open != 0) {
        RunGoalWindowOut();
        Level()->ChangeLevelState(open == 1 ? LevelFsmState::GoalEnd : LevelFsmState::CheckExtra);
        // Fewer ticks than elsewhere, so that the goal summary is left before it moves on by
        // itself.
        Tick(10);
        if (open == 2) {
            // The window is already open, and the direct click below needs one piece in stock to
            // use.
            SetStock(12, 1);
            ExtraChance()->OnClickUseProp();  // used, and left during its hide clip
        }
    }
    const std::string cookers = engine::Prefs::GetString("unlocked_cooker_content");
    const std::string upgrades = engine::Prefs::GetString("upgrade_item_key");
    // Taken after the prop was used but before its window has closed. The revive is counted on
    // closing, so leaving in between must not add it.
    const int revives = Result()->ReviveCount;
    // Drops whatever was logged on the way here, so the error count covers the leaving alone.
    log.Clear();
    Fsm().ChangeState(GameFsmState::MainScene);
    EXPECT_EQ(Level()->LevelStateManager->CurState, LevelFsmState::None);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(engine::Prefs::GetString("unlocked_cooker_content"), cookers);
    EXPECT_EQ(engine::Prefs::GetString("upgrade_item_key"), upgrades);
    EXPECT_EQ(Result()->ReviveCount, revives);
}

INSTANTIATE_TEST_SUITE_P(Windows, QuitWhileOpenTest,
                         ::testing::Values(QuitWhileOpenCase{"Goal", 0}, QuitWhileOpenCase{"GoalSummary", 1},
                                           QuitWhileOpenCase{"ExtraChance", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelDialogsTest, WithoutAWorldTheResultWindowsSaveNothingButStillLeave) {
    Play(100601);
    Result()->GoalValue = 10;
    Result()->CoinCount = 40;
    // A stage that belongs to no world. The sheet is otherwise a clear win, 40 coins against a
    // goal of 10, so the missing world is what stops the grants.
    Result()->StageId = 9;
    const int coins = Coins(), keys = Keys();
    Settle();
    EXPECT_EQ(ErrorLines("没有获取到当前场景对应的世界 id，StageId：9"), 1);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Keys(), keys);
    EXPECT_FALSE(Stage1()->IsLevelPassed(100601));
    // An ordinary win leaves its sheet here; with nothing saved, the map must not find a result to
    // show.
    EXPECT_EQ(Run()->JustPlayLevelResult, nullptr);
    Find<UIGameWin>(ConStrUI::GameWinPanel)->OnClickContinue();
    Tick(15);
    EXPECT_EQ(Fsm().CurState(), GameFsmState::MainScene);
}

}  // namespace
}  // namespace leveltest
