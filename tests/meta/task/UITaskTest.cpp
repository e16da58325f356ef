// The key-task tab: the list against the keys held, claiming (slide, keys, rewards, popup,
// interstitial), the next group, and claims that must not pay twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/economy/RedPointEnum.h"
#include "app/event/RedPointEvent.h"
#include "data/save/KeyTaskLocalData.h"
#include "meta/task/TaskItemListController.h"
#include "meta/task/UITask.h"
#include "meta/task/UITaskItem.h"
#include "tests/common/EventCounter.h"
#include "tests/meta/TabsFixture.h"

using namespace tabstest;

namespace {

// Opens the key-task tab with a chosen number of keys, reads its cards back as short strings and
// claims through their buttons. A claim first runs a slide and is settled when that ends, so tests
// let time pass with Slide before they look at keys, rewards or popups. Hold goes before OpenTab,
// because the list is built from the saved keys and finished tasks when the tab opens. Later tests
// disturb the slide with a second tap, a hidden tab or spent keys.
class UITaskTest : public TabsFixture {
protected:
    KeyTaskLocalData& Keys() { return *Data().KeyTaskLocalDataAgent(); }
    // Replaces the whole saved state. Leaving out the second argument clears the finished tasks.
    void Hold(int keys, std::vector<int> done = {}) {
        Keys().SetKeyCount(keys);
        Keys().SetTaskIdList(std::move(done));
    }
    UITask* OpenTab() {
        UITask* window = Open<UITask>("UITaskPanel");
        frames.Seconds(1);
        return window;
    }
    TaskItemListController* List(UITask* window) { return window->MainPanel()->TaskItemListAgent.Get(); }
    /// The active cards in list order.
    std::vector<UITaskItem*> Cards(UITask* window) {
        std::vector<UITaskItem*> out;
        // The cell list can hold inactive cells and need not be in display order, hence the filter
        // here and the sort by DataIndex below. The cast relies on this list's cells being
        // UITaskItem.
        for (auto* cell : List(window)->GetCellList())
            if (cell->gameObject()->activeSelf()) out.push_back(static_cast<UITaskItem*>(cell));
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->DataIndex() < b->DataIndex(); });
        return out;
    }
    /// "id progress locked|get" for each active card.
    std::vector<std::string> Shown(UITask* window) {
        // Both flags are written side by side, so a card that shows the two at once reads
        // "lockedget" and fails the comparison.
        std::vector<std::string> out;
        for (UITaskItem* card : Cards(window))
            out.push_back(std::to_string(card->DataInfo().Data->Id) + " " + card->TxtProgress->text() + " " +
                          (card->ObjLocked->activeSelf() ? "locked" : "") +
                          (card->BtnGet->gameObject()->activeSelf() ? "get" : ""));
        return out;
    }
    UITaskItem* CardOf(UITask* window, int taskId) {
        for (UITaskItem* card : Cards(window))
            if (card->DataInfo().Data->Id == taskId) return card;
        // A finished task has no card and gives null. Callers use the result unchecked, so they
        // ask only for tasks still on the list.
        return nullptr;
    }
    static void Claim(UITaskItem* card) { card->BtnGet->onClick().Invoke(); }
    // Long enough for the slide to finish; tests that interrupt it step 0.05 seconds instead.
    void Slide() { frames.Seconds(0.2); }
};

TEST_F(UITaskTest, TheGroupsTasksAgainstTheKeysHeld) {
    Hold(2);
    UITask* window = OpenTab();
    // Tasks 1, 2 and 3 need 1, 2 and 3 keys. Progress shows the keys held, even above the target,
    // as in 2/1.
    EXPECT_EQ(Shown(window), (std::vector<std::string>{"1 2/1 get", "2 2/2 get", "3 2/3 locked"}));
    EXPECT_EQ(CardOf(window, 1)->StrMsg->Key(), "key_Task1");
    EXPECT_EQ(CardOf(window, 2)->StrMsg->Key(), "key_Task2");
    EXPECT_EQ(CardOf(window, 2)->RewardItems().size(), 2u);

    const int diamonds = Diamonds(), customers = Stock(11);
    // Created before the claim so that it catches the event the claim raises.
    testkit::EventCounter<Kettlemoor::RedPointEvent> dots;
    Claim(CardOf(window, 2));
    EXPECT_EQ(Keys().KeyCount(), 2) << "nothing is paid before the slide ends";
    Slide();
    EXPECT_EQ(Keys().KeyCount(), 0);
    EXPECT_TRUE(Keys().IsTaskDone(2));
    EXPECT_EQ(Diamonds(), diamonds + 10);
    EXPECT_EQ(Stock(11), customers + 1);
    ASSERT_EQ(PopupOpens().size(), 1u);
    EXPECT_EQ(PopupOpens()[0].rewardIds, (std::vector<int>{5, 11}));
    EXPECT_EQ(PopupOpens()[0].multiple, 1);
    EXPECT_FALSE(PopupOpens()[0].unlockLevel);
    // Claiming task 2 spent both keys, so task 1 goes from claimable to locked.
    EXPECT_EQ(Shown(window), (std::vector<std::string>{"1 0/1 locked", "3 0/3 locked"}));
    ASSERT_TRUE(dots.last);
    EXPECT_EQ(dots.last->RedPointType, RedPointEnum::Task);
    EXPECT_FALSE(dots.last->IsShowRedPoint) << "no key left for the other tasks";

    // The interstitial waits until the reward popup is closed.
    EXPECT_EQ(Calls("showInterstitialAd"), 0u);
    ClosePopup();
    EXPECT_EQ(Calls("showInterstitialAd"), 1u);
}

TEST_F(UITaskTest, ClaimableFirstThenByIdAndTheHeldCountIsNotCapped) {
    // The group names task 99, which the task table below lacks. It is logged and skipped, and the
    // other two still show.
    Override("Settings/Common/Json/FormKeyTask.json",
             R"({"DataList": [{"Id": 1, "TotalKeyCount": 11, "Describe": "", "TaskIdList": [10, 12, 99]}]})");
    Override("Settings/Common/Json/FormTask.json", R"({"DataList": [
        {"Id": 10, "TaskType": 0, "Describe": "", "TargetCount": 8, "TaskTargetIcon": "", "RewardIdList": [1]},
        {"Id": 12, "TaskType": 0, "Describe": "", "TargetCount": 3, "TaskTargetIcon": "", "RewardIdList": [5]}]})");
    Kettlemoor::CommonFormManager::Init();
    Hold(5);
    UITask* window = OpenTab();
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "没有获取到任务数据，TaskId：99"));
    // With 5 keys only task 12 can be claimed, so it comes before task 10 despite its higher id.
    EXPECT_EQ(Shown(window), (std::vector<std::string>{"12 5/3 get", "10 5/8 locked"}));
    Claim(CardOf(window, 12));
    Slide();
    // The claim took 3 of the 5 keys.
    EXPECT_EQ(Shown(window), (std::vector<std::string>{"10 2/8 locked"}));

    Hold(7, {10});
    // Changing the save does not touch the open list, so the tab is hidden and opened again to
    // rebuild it.
    Hide("UITaskPanel");
    window = OpenTab();
    EXPECT_EQ(Shown(window), (std::vector<std::string>{"12 7/3 get"}));
}

TEST_F(UITaskTest, TheLastOpenTaskOfAGroupBringsTheNextGroup) {
    // Tasks 1 and 2 are done and the 3 keys pay for task 3, so the next group appears with none
    // left.
    Hold(3, {1, 2});
    UITask* window = OpenTab();
    Claim(CardOf(window, 3));
    Slide();
    EXPECT_EQ(Shown(window), (std::vector<std::string>{"4 0/1 locked", "5 0/2 locked", "6 0/3 locked"}));
}

TEST_F(UITaskTest, AClaimPaysOnceWhateverHappensDuringTheSlide) {
    Hold(3);
    UITask* window = OpenTab();
    const int coins = Coins();

    // A second tap mid-slide restarts the slide; one grant at its end.
    Claim(CardOf(window, 1));
    frames.Seconds(0.05);
    Claim(CardOf(window, 1));
    Slide();
    // Extra time in which a second grant would show up: two would give 100 coins and leave 1 key
    // instead of 2.
    frames.Seconds(0.5);
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_EQ(Keys().KeyCount(), 2);
    EXPECT_EQ(PopupOpens().size(), 1u);

    // The tab hidden mid-slide: the claim still completes, once; reopened, the card is gone.
    const int diamonds = Diamonds();
    // The 2 keys left are exactly the price of task 2.
    Claim(CardOf(window, 2));
    frames.Seconds(0.05);
    Hide("UITaskPanel");
    Slide();
    EXPECT_EQ(Keys().KeyCount(), 0);
    EXPECT_TRUE(Keys().IsTaskDone(2));
    EXPECT_EQ(Diamonds(), diamonds + 10);
    window = OpenTab();
    EXPECT_EQ(Shown(window), (std::vector<std::string>{"3 0/3 locked"}));

    // Keys spent elsewhere since the list was built: the slide ends without a claim.
    Hold(3, {1, 2});
    Hide("UITaskPanel");
    window = OpenTab();
    UITaskItem* last = CardOf(window, 3);
    Claim(last);
    // The claim began with 3 keys. The count is checked again when the slide ends, so 1 key now
    // stops it and nothing is deducted.
    Keys().SetKeyCount(1);
    Slide();
    EXPECT_FALSE(Keys().IsTaskDone(3));
    EXPECT_EQ(Keys().KeyCount(), 1);
    // Both popups come from the two claims completed earlier in this test.
    EXPECT_EQ(PopupOpens().size(), 2u);
}

}  // namespace
