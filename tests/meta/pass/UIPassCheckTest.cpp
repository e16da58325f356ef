// The level-pass tab: rows opened by the latest passed level, the bars and the white line, and the
// free and advertisement halves, each paying once and only for the row asked.
#include <gtest/gtest.h>

#include <string>

#include "app/economy/RedPointEnum.h"
#include "app/event/RedPointEvent.h"
#include "app/event/SSP_RewardAdSuccessEvent.h"
#include "data/save/PassCheckLocalDataManager.h"
#include "data/save/StageLocalDataManager.h"
#include "framework/event/EventManager.h"
#include "meta/pass/PassCheckItem.h"
#include "meta/pass/PassCheckListController.h"
#include "meta/pass/UIPassCheck.h"
#include "tests/common/EventCounter.h"
#include "tests/meta/TabsFixture.h"

using namespace tabstest;
using Kettlemoor::SSP_RewardAdSuccessEvent;

namespace {

// Levels are passed in the save before the tab opens, because the rows open from the latest level
// found then. The tests then click row halves and compare the saved states with the wallet and the
// popups.
class UIPassCheckTest : public TabsFixture {
protected:
    /// The level passed whose display number is the latest (0: none).
    void Pass(int levelId) {
        // The stage is the id divided by 100000, so 200201 belongs to stage 2. An id of 0 leaves
        // the save untouched.
        if (levelId) Data().StageLocalDataManagerAgent()->GetData(levelId / 100000, true)->SetLevelPassed(levelId);
    }
    UIPassCheck* OpenTab() {
        UIPassCheck* window = Open<UIPassCheck>("UIPassCheckPanel");
        // A second of frames runs before the window is handed back, so the list is read after its
        // opening steps.
        frames.Seconds(1);
        return window;
    }
    PassCheckListController* List(UIPassCheck* window) { return window->MainPanel()->PassCheckListAgent.Get(); }
    /// The live row of that id, scrolled into view.
    PassCheckItem* Row(UIPassCheck* window, int id) {
        // Row ids start at 1 and grid indexes at 0, so row 8 is index 7.
        List(window)->ShowGridByIndex(id - 1, 1);
        List(window)->ShowGridByIndex(id - 1, -1);
        for (auto* cell : List(window)->GetCellList()) {
            auto* row = static_cast<PassCheckItem*>(cell);
            // A cell may hold no data, be inactive or show another row. HasData is tested first
            // because Data is read right after it.
            if (row->HasData() && row->Data().Id == id && row->gameObject()->activeSelf()) return row;
        }
        ADD_FAILURE() << "no live row " << id;
        return nullptr;
    }
    PassCheckLocalDataManager& Rows() { return *Data().PassCheckLocalDataManagerAgent(); }
    /// "F/A" states of the rows as letters: Locked, Unlocked, GetReward.
    std::string States() {
        std::string out;
        // The enum's value picks the letter, so this relies on the order Locked, Unlocked,
        // GetReward. Each row also adds a space, which is why the expected strings end in one.
        for (const PassCheckLocalData& r : Rows().PassCheckLocalDataList())
            out += std::string(1, "LUG"[static_cast<int>(r.FreeItemState())]) +
                   "LUG"[static_cast<int>(r.AdItemState())] + " ";
        return out;
    }
    static float Bar(PassCheckItem* row) { return row->LevelPoint->Slider->SliderValue(); }
    static bool BarShown(PassCheckItem* row) { return row->LevelPoint->Slider->gameObject()->activeSelf(); }
    static bool WhiteLine(PassCheckItem* row) { return row->ObjWhiteLine->activeSelf(); }
    static void Get(const engine::Ref<PassCheckReward>& half) { half->BtnGet->onClick().Invoke(); }
    static int FocusOf(UIPassCheck* window) {
        auto& rows = *DataManager::CurrentLocalData()->PassCheckLocalDataManagerAgent();
        // The focus is worked out again from the table, the save and the window's level, not read
        // from the scroll position.
        return UIPassCheck::FocusIndex(*Kettlemoor::CommonFormManager::FormPassCheck(), rows, window->LatestLevel);
    }
    // Sends the success event alone, with no advertisement shown. It carries no row: that comes
    // from UIPassCheck::RewardDataId, which a test sets first when it wants a certain one.
    void RewardArrives(RewardAdEnum kind = RewardAdEnum::PassCheckAdReward) {
        EventManager::Instance()->TriggerEvent<SSP_RewardAdSuccessEvent>()->Data(kind).Trigger();
    }
};

TEST_F(UIPassCheckTest, NothingPassedOpensNothing) {
    UIPassCheck* window = OpenTab();
    EXPECT_EQ(window->LatestLevel, 0);
    EXPECT_EQ(States(), "LL LL LL LL LL LL LL LL LL LL ");
    EXPECT_FLOAT_EQ(Bar(Row(window, 1)), 0);
    EXPECT_EQ(FocusOf(window), 0);
    // With nothing passed, the first closed row is the first row of all, and it gets no white
    // line.
    EXPECT_FALSE(WhiteLine(Row(window, 1)));
}

TEST_F(UIPassCheckTest, BarsAndTheWhiteLineFollowTheLatestLevel) {
    Pass(200201);  // level 12
    UIPassCheck* window = OpenTab();
    EXPECT_EQ(window->LatestLevel, 12);
    EXPECT_EQ(window->MainPanel()->TxtLevel->text(), "12");
    EXPECT_EQ(States(), "UU UU UU UU UU UU UU LL LL LL ");
    EXPECT_EQ(FocusOf(window), 0);
    EXPECT_FLOAT_EQ(Bar(Row(window, 1)), 1.0f);
    // Row 7 asks for level 10 and row 8 for 13, so at level 12 the bar is (12 - 10) / (13 - 10) =
    // 2/3 full.
    EXPECT_NEAR(Bar(Row(window, 7)), 2.0f / 3.0f, 1e-4f);
    EXPECT_FALSE(WhiteLine(Row(window, 7)));
    EXPECT_FLOAT_EQ(Bar(Row(window, 8)), 0);
    // The line marks the border between open and closed rows and sits on the first closed one: 8
    // here, not 7 or 9.
    EXPECT_TRUE(WhiteLine(Row(window, 8)));
    EXPECT_FALSE(WhiteLine(Row(window, 9)));
    EXPECT_FALSE(BarShown(Row(window, 10))) << "the last row has no bar";
    EXPECT_TRUE(BarShown(Row(window, 9)));
    EXPECT_FLOAT_EQ(Row(window, 1)->RectWidth(), 1080) << "a row is as wide as the canvas";

    PassCheckSlider* slider = Row(window, 1)->LevelPoint->Slider.Get();
    slider->RectTransCached()->SetSizeDelta({210, slider->RectTransCached()->sizeDelta().y});
    slider->SetSliderValue(0.5f);
    // Half of 210 would be 105; the bar is 100 because 10 is taken off the width first: (210 - 10)
    // * 0.5.
    EXPECT_FLOAT_EQ(slider->RT_SliderBar->sizeDelta().x, 100);
    slider->SetSliderValue(3);
    // Values above 1 are cut to 1, so the bar cannot grow past its frame.
    EXPECT_FLOAT_EQ(slider->SliderValue(), 1);
}

TEST_F(UIPassCheckTest, TheFreeHalfPaysOnceAndLeavesTheAdvertisementHalfOpen) {
    Pass(100101);  // level 1
    UIPassCheck* window = OpenTab();
    PassCheckItem* first = Row(window, 1);
    const int coins = Coins();
    // The counter is created before the click so that it hears the event the click sends.
    testkit::EventCounter<Kettlemoor::RedPointEvent> dots;
    Get(first->FreeReward);
    ASSERT_TRUE(dots.last);
    EXPECT_EQ(dots.last->RedPointType, RedPointEnum::PassCheck);
    EXPECT_TRUE(dots.last->IsShowRedPoint) << "the advertisement half is still to collect";
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_EQ(Rows().GetData(1)->FreeItemState(), PassCheckRewardState::GetReward);
    // The halves are saved apart: taking the free one leaves the other Unlocked.
    EXPECT_EQ(Rows().GetData(1)->AdItemState(), PassCheckRewardState::Unlocked);
    ASSERT_EQ(PopupOpens().size(), 1u);
    EXPECT_EQ(PopupOpens()[0].rewardIds, std::vector<int>{1});
    EXPECT_TRUE(first->FreeReward->ObjGet->activeSelf());
    EXPECT_TRUE(WhiteLine(Row(window, 2))) << "a row with one half taken still counts as open";

    // Clicked again on the collected half (were the button reachable): nothing.
    Get(first->FreeReward);
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_EQ(PopupOpens().size(), 1u);
    ClosePopup();
    // Unlike the online pot, a free half brings no interstitial when its popup closes.
    EXPECT_EQ(Calls("showInterstitialAd"), 0u);
}

TEST_F(UIPassCheckTest, TheAdvertisementRewardReachesOnlyTheRowAskedLast) {
    Pass(100601);  // level 6: rows 1-5 open
    UIPassCheck* window = OpenTab();
    // The handler does nothing, so neither request is answered until the test sends the result
    // itself.
    host.OnCall("showRewardAd", [](const engine::HostArgs&) {});
    Get(Row(window, 3)->AdReward);
    Get(Row(window, 5)->AdReward);
    // One id is shared by all rows, and the second request has replaced row 3 with row 5.
    EXPECT_EQ(UIPassCheck::RewardDataId, 5);
    const int tryAgain = Stock(13), diamonds = Diamonds();
    host.SendMessage("GetReward");
    frames.Frames(2);
    EXPECT_EQ(Stock(13), tryAgain + 1);
    EXPECT_EQ(Diamonds(), diamonds) << "row 3's 20 diamonds are not granted";
    EXPECT_EQ(Rows().GetData(5)->AdItemState(), PassCheckRewardState::GetReward);
    EXPECT_EQ(Rows().GetData(3)->AdItemState(), PassCheckRewardState::Unlocked);
    // -1 means that no row is waiting; it is set once the reward is paid, so the next event finds
    // nothing to pay.
    EXPECT_EQ(UIPassCheck::RewardDataId, -1);

    RewardArrives();
    // The id is set by hand so that the row's own state, already GetReward, has to refuse the
    // payment.
    UIPassCheck::RewardDataId = 5;
    RewardArrives();  // a late second reward for a row already taken
    EXPECT_EQ(Stock(13), tryAgain + 1);
    // Level 6 leaves row 8 closed. An advertisement result must not open it or pay for it.
    UIPassCheck::RewardDataId = 8;
    RewardArrives();  // a closed row
    EXPECT_EQ(Rows().GetData(8)->AdItemState(), PassCheckRewardState::Locked);
    EXPECT_EQ(PopupOpens().size(), 1u);

    // No advertisement loaded: the tip, nothing else.
    SetAds(AdFill::NoFill, AdReward::Grant);
    Get(Row(window, 3)->AdReward);
    frames.Frames(2);
    EXPECT_EQ(Rows().GetData(3)->AdItemState(), PassCheckRewardState::Unlocked);
    // The two calls are those for rows 3 and 5; with no advertisement loaded the third request
    // does not reach the host.
    EXPECT_EQ(Calls("showRewardAd"), 2u);
}

}  // namespace
