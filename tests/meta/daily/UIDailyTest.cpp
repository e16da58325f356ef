// The daily sign-in tab: the day states across starts (they move only at a start), collecting,
// doubling and making up a day through the rewarded advertisement, what is ignored, and the reveal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/economy/RedPointEnum.h"
#include "app/event/RedPointEvent.h"
#include "app/event/SSP_RewardAdSuccessEvent.h"
#include "data/save/DailyLocalDataManager.h"
#include "engine/Prefs.h"
#include "engine/tween/Tween.h"
#include "framework/event/EventManager.h"
#include "meta/daily/DailyItem.h"
#include "meta/daily/DailyItemListController.h"
#include "meta/daily/UIDaily.h"
#include "tests/common/EventCounter.h"
#include "tests/meta/TabsFixture.h"

using namespace tabstest;
using Kettlemoor::RedPointEvent;
using Kettlemoor::SSP_RewardAdSuccessEvent;

namespace {

// Moves the test clock and starts the app again to carry seven saved day states along, then opens
// the tab and presses the buttons on its cards. A plain collection changes the saved state, the
// balance and the popup list at once. Doubling and making up a day go through an advertisement
// first: the static UIDaily::SelectedDailyDataId_Ad remembers the day until the result arrives,
// and Deliver runs the frames that bring it. States set by hand are saved straight away, and the
// tab is opened after them so that its cards show them.
class UIDailyTest : public TabsFixture {
protected:
    /// The day states as letters: Locked, Missing, Unlocked, GetReward.
    std::string States() {
        std::string out;
        // The enum's number picks the letter, so the order must stay Locked 0, Missing 1, Unlocked
        // 2, GetReward 3. For example, a collected first day followed by an open one reads "GU".
        for (const DailyLocalData& day : Days().DailyLocalDataList()) out += "LMUG"[static_cast<int>(day.State())];
        return out;
    }
    DailyLocalDataManager& Days() { return *Data().DailyLocalDataManager(); }
    // Writes the state directly, without a reward, a popup or an advertisement, to set the scene
    // for a start or a reopened tab.
    void SetState(int day, DailyRewardState state) {
        Days().GetData(day)->SetState(state);
        Save();
    }
    /// A later start on day D + days, at `time` past midnight.
    void StartOnDay(int days, seconds time = hours(9)) {
        // Day D is 10 March 2025, so StartOnDay(1) starts at 09:00 on 11 March. Saving on both
        // sides of the start stores the states it begins from as well as the ones it moves.
        Save();
        clock.Set(sys_days{2025y / March / 10} + std::chrono::days(days) + time);
        Start();
        Save();
    }
    std::string LastOpen() { return Days().LastOpenAppTime().ToIsoString(); }

    // One second is enough for the visible cards: the fourth starts at about 0.3 s and settles 0.6
    // s later, at 0.9 s.
    UIDaily* OpenTab() {
        UIDaily* window = Open<UIDaily>("UIDailyPanel");
        frames.Seconds(1);  // the reveal has ended
        return window;
    }
    DailyItemListController* List(UIDaily* window) { return window->MainPanel()->DailyItemListAgent.Get(); }
    /// The live card showing that day, or null.
    DailyItem* Card(UIDaily* window, int day) {
        // A cell can be without data or switched off, so both are checked before its day counts. A
        // day scrolled out of view gives null, which is why tests for later days call
        // ShowGridByIndex first.
        for (auto* cell : List(window)->GetCellList()) {
            auto* card = static_cast<DailyItem*>(cell);
            if (card->HasData() && card->Data().Id == day && card->gameObject()->activeSelf()) return card;
        }
        return nullptr;
    }
    static void Click(const engine::Ref<engine::Button>& button) { button->onClick().Invoke(); }
    /// Delivers the host's messages (the advertisement's reward and close).
    void Deliver() { frames.Frames(2); }
};

TEST_F(UIDailyTest, DayStatesMoveOnlyAtAStart) {
    EXPECT_EQ(States(), "ULLLLLL") << "D, fresh";
    EXPECT_EQ(UIDaily::FocusIndex(Days()), 0);

    // Running across midnight changes nothing, not even a reopened tab.
    clock.Set(sys_days{2025y / March / 10} + hours(23) + minutes(59) + seconds(59));
    UIDaily* window = OpenTab();
    // Two seconds from 23:59:59 lead to 00:00:01 on the next day, with no start in between.
    clock.Advance(seconds(2));
    frames.Seconds(1);
    Hide("UIDailyPanel");
    window = OpenTab();
    EXPECT_EQ(States(), "ULLLLLL");
    EXPECT_NE(Card(window, 0)->ObjUnLocked->activeSelf(), false);

    SetState(0, DailyRewardState::GetReward);
    StartOnDay(1);
    EXPECT_EQ(States(), "GULLLLL");
    EXPECT_EQ(UIDaily::FocusIndex(Days()), 1);
    // The last opening is kept as a date at midnight, so a start at 20:00 counts as the same day
    // as the one at 09:00.
    StartOnDay(1, hours(20));
    EXPECT_EQ(States(), "GULLLLL") << "a second start the same day";
    EXPECT_EQ(LastOpen(), "2025-03-11T00:00:00");

    // The last start was on D+1, so days 2 and 3 passed without one and turn Missing, while day 4
    // opens.
    StartOnDay(4);
    EXPECT_EQ(States(), "GUMMULL") << "an open day stays open; days without a start are missed";
    // Day 1 is open too and comes earlier, but the focus goes to the day opened last.
    EXPECT_EQ(UIDaily::FocusIndex(Days()), 4);

    SetState(4, DailyRewardState::GetReward);
    StartOnDay(3);
    EXPECT_EQ(States(), "GUMMGLL") << "clock set back";
    // The states hold still, yet the stored date does go back, from 14 to 13 March. The next start
    // on D+4 therefore counts as a later day again and must not reopen day 4.
    EXPECT_EQ(LastOpen(), "2025-03-13T00:00:00");
    StartOnDay(4);
    EXPECT_EQ(States(), "GUMMGLL") << "a collected day stays collected when the clock comes forward again";

    // A cycle is seven days long, so D+7 is the first day of the second one and clears the marks
    // of the first.
    StartOnDay(7);
    EXPECT_EQ(States(), "ULLLLLL") << "a new cycle";
    // 20 = 2 * 7 + 6, the last day of the third cycle. The six days before it had no start and are
    // Missing.
    StartOnDay(20);
    EXPECT_EQ(States(), "MMMMMMU") << "13 days away";
    EXPECT_EQ(UIDaily::FocusIndex(Days()), 6);
}

TEST_F(UIDailyTest, AClockSetBackOverACycleBoundaryAndForwardAgainReopensNoDay) {
    // Day 1 of the second cycle (D+7) collected, then days 1 and 2 of that cycle with a start on the
    // first cycle's last day between them: neither start begins the cycle again.
    struct Step {
        int day;
        const char* states;
        const char* why;
    };
    StartOnDay(7);
    SetState(0, DailyRewardState::GetReward);
    // The steps run in a row on one save, so each begins from the states the one before left. Days
    // 0 to 6 are the first cycle, 7 to 13 the second, and 14 begins the third; 8 is the second day
    // of its cycle and opens index 1.
    const Step steps[] = {{6, "GLLLLLL", "set back into the first cycle: nothing moves"},
                          {7, "GLLLLLL", "forward again: the collected day stays collected"},
                          {6, "GLLLLLL", "back once more"},
                          {8, "GULLLLL", "the next day opens as usual"},
                          {14, "ULLLLLL", "the third cycle is a new one"}};
    for (const Step& step : steps) {
        StartOnDay(step.day);
        EXPECT_EQ(States(), step.states) << "D+" << step.day << ": " << step.why;
    }
    // 10 March plus 14 days.
    EXPECT_EQ(LastOpen(), "2025-03-24T00:00:00");

    // Set back further than a cycle, then forward: the collected day of that cycle stays collected too.
    SetState(0, DailyRewardState::GetReward);
    // From D+14 back to D+3 is 11 days, more than one whole cycle.
    StartOnDay(3);
    StartOnDay(14);
    EXPECT_EQ(States(), "GLLLLLL");
}

TEST_F(UIDailyTest, CollectingGrantsOnceThenTheInterstitialFollowsThePopup) {
    UIDaily* window = OpenTab();
    DailyItem* day1 = Card(window, 0);
    ASSERT_NE(day1, nullptr);
    const int coins = Coins();
    Click(day1->BtnGetReward);
    Click(day1->BtnGetReward);  // the open look is gone; a stray second click pays nothing
    EXPECT_EQ(Coins(), coins + 50);
    // Save writes the record to Prefs, where the text is looked up. State 3 is GetReward, the same
    // number that States turns into G.
    Save();
    EXPECT_NE(engine::Prefs::GetString("daily_localdata_manager").find(R"({"Id":0,"State":3})"), std::string::npos);
    ASSERT_EQ(PopupOpens().size(), 1u);
    EXPECT_EQ(PopupOpens()[0].rewardIds, std::vector<int>{1});
    EXPECT_EQ(PopupOpens()[0].multiple, 1);
    EXPECT_FALSE(PopupOpens()[0].unlockLevel);
    EXPECT_TRUE(day1->ObjReceived->activeSelf());
    EXPECT_FALSE(day1->ObjUnLocked->activeSelf());

    EXPECT_EQ(Calls("showInterstitialAd"), 0u) << "not before the popup closes";
    ClosePopup();
    ASSERT_EQ(Calls("showInterstitialAd"), 1u);
    // Tells the game that the first interstitial has closed, so it is over before the next
    // collection.
    host.SendMessage("InterstitialClose");
    frames.Frames(1);

    // Inside the 45 s cool-down a second collection shows none.
    SetState(3, DailyRewardState::Unlocked);
    // Hiding and reopening the tab makes its cards show the state that was just set by hand.
    Hide("UIDailyPanel");
    window = OpenTab();
    // Scrolls day 4 into view first, since Card finds only days that have a live card.
    List(window)->ShowGridByIndex(3, 1);
    DailyItem* day4 = Card(window, 3);
    ASSERT_NE(day4, nullptr);
    Click(day4->BtnGetReward);
    ClosePopup();
    EXPECT_EQ(Calls("showInterstitialAd"), 1u);

    // Past it, the next one shows again.
    frames.Seconds(46);
    SetState(5, DailyRewardState::Unlocked);
    Hide("UIDailyPanel");
    window = OpenTab();
    List(window)->ShowGridByIndex(5, 1);
    DailyItem* day6 = Card(window, 5);
    ASSERT_NE(day6, nullptr);
    Click(day6->BtnGetReward);
    ClosePopup();
    EXPECT_EQ(Calls("showInterstitialAd"), 2u);
}

TEST_F(UIDailyTest, DoublingPlaysTheAdvertisementAndGrantsTwice) {
    // With the first day already collected, the start on D+1 leaves the second day as the one to
    // double.
    SetState(0, DailyRewardState::GetReward);
    StartOnDay(1);
    UIDaily* window = OpenTab();
    DailyItem* day2 = Card(window, 1);
    ASSERT_NE(day2, nullptr);
    const int diamonds = Diamonds();
    Click(day2->BtnDoubleReward);
    // Read before Deliver: the day is remembered from the click until its result is handled, and
    // goes back to -1, no day, afterwards.
    EXPECT_EQ(UIDaily::SelectedDailyDataId_Ad, 1);
    Deliver();
    // The day's single reward is 10 diamonds, paid at a multiple of 2.
    EXPECT_EQ(Diamonds(), diamonds + 20);
    EXPECT_EQ(Days().GetData(1)->State(), DailyRewardState::GetReward);
    ASSERT_EQ(PopupOpens().size(), 1u);
    EXPECT_EQ(PopupOpens()[0].multiple, 2);
    EXPECT_EQ(UIDaily::SelectedDailyDataId_Ad, -1);
    ClosePopup();
    // The interstitial belongs to the plain collection; a doubled one closes its popup without it.
    EXPECT_EQ(Calls("showInterstitialAd"), 0u);

    // A late second reward for the same day finds it collected.
    EventManager::Instance()
        ->TriggerEvent<SSP_RewardAdSuccessEvent>()
        ->Data(RewardAdEnum::DailyItem_DoubleReward)
        .Trigger();
    // The first late result found no remembered day. Setting the day by hand lets the second one
    // get as far as the day's state, and GetReward alone has to stop it.
    UIDaily::SelectedDailyDataId_Ad = 1;
    EventManager::Instance()
        ->TriggerEvent<SSP_RewardAdSuccessEvent>()
        ->Data(RewardAdEnum::DailyItem_DoubleReward)
        .Trigger();
    EXPECT_EQ(Diamonds(), diamonds + 20);
}

TEST_F(UIDailyTest, AMissedDayReopensAfterAnAdvertisementAndCanBeCollected) {
    // The start on D+3 skips two days, so indices 1 and 2 are Missing while the uncollected first
    // day stays open.
    StartOnDay(3);
    ASSERT_EQ(States(), "UMMULLL");
    UIDaily* window = OpenTab();
    List(window)->ShowGridByIndex(2, 1);
    DailyItem* day3 = Card(window, 2);
    ASSERT_NE(day3, nullptr);
    EXPECT_TRUE(day3->ObjMissing->activeSelf());
    Click(day3->BtnGetReward);  // not reachable in the missed look, and ignored if it were
    EXPECT_EQ(Days().GetData(2)->State(), DailyRewardState::Missing);

    // Created just before the click, so that the last event it holds comes from making up the day.
    testkit::EventCounter<RedPointEvent> dots;
    // The advertisement only opens the day again. It pays nothing by itself, and the reward still
    // needs its own press on the collect button further down.
    Click(day3->BtnMissing);
    Deliver();
    EXPECT_EQ(Days().GetData(2)->State(), DailyRewardState::Unlocked);
    ASSERT_TRUE(dots.last);
    EXPECT_EQ(dots.last->RedPointType, RedPointEnum::Daily);
    EXPECT_TRUE(dots.last->IsShowRedPoint);
    EXPECT_TRUE(day3->ObjUnLocked->activeSelf());

    const int customers = Stock(11), time = Stock(12);
    Click(day3->BtnGetReward);
    EXPECT_EQ(Stock(11), customers + 1);
    EXPECT_EQ(Stock(12), time + 1);
}

TEST_F(UIDailyTest, WhatTheCardsIgnore) {
    UIDaily* window = OpenTab();
    DailyItem* day1 = Card(window, 0);
    DailyItem* day2 = Card(window, 1);
    ASSERT_TRUE(day1 && day2);
    // Taken before the first case and compared after the last one, so a payment in any case
    // between them would show.
    const int coins = Coins(), diamonds = Diamonds();

    Click(day2->BtnGetReward);  // Locked
    Click(day2->BtnDoubleReward);
    Click(day2->BtnMissing);
    EXPECT_EQ(Calls("showRewardAd"), 0u);

    // A reward of another kind, or for another day, leaves the remembered day alone.
    UIDaily::SelectedDailyDataId_Ad = 0;
    EventManager::Instance()->TriggerEvent<SSP_RewardAdSuccessEvent>()->Data(RewardAdEnum::PassCheckAdReward).Trigger();
    EXPECT_EQ(UIDaily::SelectedDailyDataId_Ad, 0);
    // The opposite of the case before: the kind of reward is right now, but the remembered day is
    // not one to pay.
    UIDaily::SelectedDailyDataId_Ad = 5;
    EventManager::Instance()
        ->TriggerEvent<SSP_RewardAdSuccessEvent>()
        ->Data(RewardAdEnum::DailyItem_DoubleReward)
        .Trigger();
    EXPECT_EQ(UIDaily::SelectedDailyDataId_Ad, 5);

    // The card that asked shows another day when the reward comes.
    host.OnCall("showRewardAd", [](const engine::HostArgs&) {});
    // The host's call does nothing here, so the result comes only with the GetReward message
    // below. In between, the card is given day 5, as happens when a list reuses a cell.
    Click(day1->BtnDoubleReward);
    day1->UpdateUIView(*Kettlemoor::CommonFormManager::GetDailyData(5));
    host.SendMessage("GetReward");
    Deliver();
    EXPECT_EQ(UIDaily::SelectedDailyDataId_Ad, 0);

    // No advertisement loaded: the tip and nothing else; a skipped advertisement: nothing.
    SetAds(AdFill::NoFill, AdReward::Grant);
    // Puts the card back on day 0, the open day, so that only the missing or skipped advertisement
    // can hold the reward back.
    day1->UpdateUIView(*Kettlemoor::CommonFormManager::GetDailyData(0));
    Click(day1->BtnDoubleReward);
    Deliver();
    // The tip may be logged at either level; the test asks only that it appears.
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Info, "key_tips1") ||
                log.ContainsSubstring(engine::LogLevel::Warning, "key_tips1"));
    SetAds(AdFill::Fill, AdReward::Skip);
    Click(day1->BtnDoubleReward);
    Deliver();

    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_EQ(States(), "ULLLLLL");
    EXPECT_TRUE(PopupOpens().empty());
}

TEST_F(UIDailyTest, VisibleCardsPopInOneByOne) {
    // Opened without OpenTab, which would run the whole reveal before the first sample.
    UIDaily* window = Open<UIDaily>("UIDailyPanel");
    std::vector<DailyItem*> cards;
    for (auto* cell : List(window)->GetCellList()) cards.push_back(static_cast<DailyItem*>(cell));
    // The cell list is not taken to be in day order, so the cards are sorted by index before their
    // start times are compared.
    std::sort(cards.begin(), cards.end(), [](auto* a, auto* b) { return a->DataIndex() < b->DataIndex(); });
    ASSERT_GE(cards.size(), 4u);
    cards.resize(4);
    // Times in seconds from the opening, with -1 for not seen yet; each is written once, at the
    // first frame that meets its condition.
    std::vector<double> started(4, -1), opaque(4, -1), settled(4, -1);
    EXPECT_TRUE(cards[0]->gameObject()->activeSelf()) << "the first card starts at once";
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(cards[static_cast<size_t>(i)]->gameObject()->activeSelf());
    const double step = frames.step();
    // Each pass samples first and runs a frame after, so f = 0 sees the cards as the opening left
    // them.
    for (int f = 0; f <= 90; ++f) {
        const double t = f * step;
        for (size_t i = 0; i < 4; ++i) {
            DailyItem* c = cards[i];
            if (started[i] < 0 && c->gameObject()->activeSelf()) started[i] = t;
            if (opaque[i] < 0 && started[i] >= 0 && c->CanvasGroupAgent->alpha() >= 0.999f) opaque[i] = t;
            // Scale 1 counts only once the card is opaque, so a scale that passes through 1 during
            // the fade is not taken for the end.
            if (settled[i] < 0 && started[i] >= 0 && std::abs(c->TransRoot->localScale().x - 1) < 1e-4f &&
                std::abs(c->TransRoot->localScale().y - 1) < 1e-4f && opaque[i] >= 0)
                settled[i] = t;
        }
        frames.Frames(1);
    }
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The third card, for example, starts near 0.2 s, is opaque near 0.4 s and settles near
        // 0.8 s. Times are sampled once a frame, hence the room of one and a half frames.
        EXPECT_NEAR(started[i], 0.1 * static_cast<double>(i), step * 1.5);
        EXPECT_NEAR(opaque[i] - started[i], 0.2, step * 1.5);
        EXPECT_NEAR(settled[i] - started[i], 0.6, step * 1.5);
    }
}

}  // namespace
