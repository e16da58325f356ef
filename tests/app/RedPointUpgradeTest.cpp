// Red dots of the main menu, and the upgrade bookkeeping: the pending upgrade list, new levels, the
// recommendation, the items seen, and where closing the upgrade window returns to.
#include "app/economy/RedPointManager.h"
#include "app/economy/UpgradeManager.h"
#include "app/event/RedPointEvent.h"
#include "data/upgrade/LevelUpgradeInfo.h"
#include "engine/Prefs.h"
#include "tests/app/EconomyFixture.h"
#include "tests/app/UIShellFixture.h"

using engine::LogLevel;
using Kettlemoor::RedPointEvent;
using Kettlemoor::RedPointManager;
using Kettlemoor::UpgradeManager;
using namespace econtest;

namespace {

/// The red-point answers raised, as "type:shown".
struct RedPointJournal : IEventHandler<RedPointEvent> {
    // Kept in the order of arrival. The tests compare the whole list, so an extra, missing or
    // reordered answer fails them as well as a wrong one.
    std::vector<std::string> lines;
    // The listener is registered by its address and taken out again in the destructor, so a
    // journal hears just what is raised during its own lifetime.
    RedPointJournal() { EventManager::Instance()->AddListening<RedPointEvent>(this); }
    ~RedPointJournal() override { EventManager::Instance()->RemoveListening<RedPointEvent>(this); }
    void OnNotify(RedPointEvent& e) override {
        // The enum goes out as its number: "1:0" reads as type 1 with the dot hidden, "3:1" as
        // type 3 with the dot shown.
        lines.push_back(std::to_string(static_cast<int>(e.RedPointType)) + ":" + (e.IsShowRedPoint ? "1" : "0"));
    }
};

// GoogleTest builds a new fixture object for each test, so the two pointers at the end are fetched
// anew each time, after the EconomyFixture constructor has run and before SetUp.
class RedPointUpgradeTest : public EconomyFixture {
protected:
    /// Each refresh's answer, in the order pass check, daily, task.
    std::vector<std::string> RefreshAll() {
        // A new journal per call keeps earlier rounds out of the result. It is gone when the
        // function returns, so the answers have to be raised inside the Refresh calls themselves,
        // not in a later frame.
        RedPointJournal journal;
        RedPointManager* dots = RedPointManager::Instance();
        // The order of these calls fixes the order of the result, and the tests depend on it: the
        // task answer comes last, which is why they read it with back().
        dots->RefreshPassCheckRedPoint();
        dots->RefreshDailyRedPoint();
        dots->RefreshTaskRedPoint();
        return journal.lines;
    }
    // Looks the row up in the stage 1 table. It goes through upgradeInfo unchecked, so the table
    // must have been found.
    const UpgradeInfo* Item(int itemId) { return upgradeInfo->GetDicUpgradeInfo().Find(itemId); }
    // Gives a reference into the live save data. A level set through it is what the managers read
    // on their next call, with no saving in between.
    StageLocalData& Stage(int stageId) { return *Data().StageLocalDataManagerAgent()->GetData(stageId, true); }
    // Writes the queue as one string in list order: F for a dish, C for anything else, then the
    // target id and a space. A queue of station 11 and dish 21 reads "C11 F21 ", with the space at
    // the end.
    std::string Pending() {
        std::string out;
        for (const UpgradedItem& item : upgrades->GetLocalUpgradeItemList())
            out += (item.ItemType == UpgradeEnum::Food ? "F" : "C") + std::to_string(item.TargetId) + " ";
        return out;
    }

    UpgradeManager* upgrades = UpgradeManager::Instance();
    LevelUpgradeInfo* upgradeInfo = WorldDataManager::Instance()->GetLevelUpgradeInfo(1);
};

// ---------------------------------------------------------------- red points

TEST_F(RedPointUpgradeTest, RedPointsShowWhatCanBeClaimed) {
    // A reference to the saved list, so the later changes to days[3] reach the manager too.
    auto& days = Data().DailyLocalDataManager()->DailyLocalDataList();
    // Puts each day in a state that raises no dot, which leaves days[3] alone to decide the daily
    // answer in the steps below.
    for (DailyLocalData& day : days) day.SetState(DailyRewardState::GetReward);
    EXPECT_EQ(RefreshAll(), (std::vector<std::string>{"1:0", "2:0", "3:0"})) << "nothing to claim";

    // One unlocked ad reward in a single row is enough for the pass check dot.
    Data().PassCheckLocalDataManagerAgent()->PassCheckLocalDataList()[1].SetAdItemState(PassCheckRewardState::Unlocked);
    days[3].SetState(DailyRewardState::Unlocked);
    Data().KeyTaskLocalDataAgent()->SetKeyCount(1);  // task 8 needs exactly 1 key
    EXPECT_EQ(RefreshAll(), (std::vector<std::string>{"1:1", "2:1", "3:1"}));

    // A missed day cannot be claimed, so it hides the dot just as a collected one does.
    days[3].SetState(DailyRewardState::Missing);
    Data().PassCheckLocalDataManagerAgent()->PassCheckLocalDataList()[1].SetAdItemState(
        PassCheckRewardState::GetReward);
    // With task 8 done, task 7 is next. The key count is set again afterwards so that the check
    // starts from a known number, whatever marking a task does to it: 1 key is short of the 2
    // needed.
    Data().KeyTaskLocalDataAgent()->MarkTaskDone(Kettlemoor::CommonFormManager::GetTaskData(8));
    Data().KeyTaskLocalDataAgent()->SetKeyCount(1);
    EXPECT_EQ(RefreshAll(), (std::vector<std::string>{"1:0", "2:0", "3:0"})) << "task 7 needs 2 keys";

    // Having exactly the number of keys needed is enough; the dot does not wait for more.
    Data().KeyTaskLocalDataAgent()->SetKeyCount(2);
    EXPECT_EQ(RefreshAll().back(), "3:1");
    Data().KeyTaskLocalDataAgent()->MarkTaskDone(Kettlemoor::CommonFormManager::GetTaskData(7));
    // Nine keys would satisfy either task, so the hidden dot can only come from there being no
    // task left.
    Data().KeyTaskLocalDataAgent()->SetKeyCount(9);
    EXPECT_EQ(RefreshAll().back(), "3:0") << "no key-task group left";
}

// ---------------------------------------------------------------- pending upgrade effects

TEST_F(RedPointUpgradeTest, PendingUpgradesAreQueuedOncePerTargetAndKindAndSaved) {
    // Stops the test here if the table is missing, because Item() below goes through this pointer.
    ASSERT_NE(upgradeInfo, nullptr);
    upgrades->AddUpgradeItem(Item(1));  // a station item: station 11
    upgrades->AddUpgradeItem(Item(1));
    // Item 3 targets dish 22 as well as station 12, but only the station is queued: the list gains
    // C12 and no F22.
    upgrades->AddUpgradeItem(Item(3));  // a dish item raising station 12
    upgrades->AddUpgradeItem(Item(2));  // a dish item without stations: dish 21
    upgrades->AddUpgradeItem(Item(2));
    EXPECT_EQ(Pending(), "C11 C12 F21 ");
    // In the saved text 0 stands for a station and 1 for a dish, in the same order as the list. No
    // frame is run before this read, so adding an item has to write the list itself.
    EXPECT_EQ(engine::Prefs::GetString("upgrade_item_key"),
              R"([{"ItemType":0,"TargetId":11},{"ItemType":0,"TargetId":12},{"ItemType":1,"TargetId":21}])")
        << "dish entries are written at once like stations";

    // A dish entry never keeps a station of the same id from being queued.
    UpgradeInfo station21;
    // A hand-made row whose station id equals the id of the dish already queued, to show that kind
    // and id together make an entry's identity.
    station21.UpgradeType = UpgradeEnum::Content;
    station21.TargetIdList = {21};
    EXPECT_FALSE(upgrades->IsUpgradedItemExist(21, UpgradeEnum::Content));
    EXPECT_TRUE(upgrades->IsUpgradedItemExist(21, UpgradeEnum::Food));
    upgrades->AddUpgradeItem(&station21);
    EXPECT_EQ(Pending(), "C11 C12 F21 C21 ");

    // Shown effects leave the list, and the list on disk follows.
    EXPECT_TRUE(upgrades->RemoveUpgradeItem(UpgradeEnum::Food, 21));
    // The result tells whether an entry was removed; the second attempt finds nothing and leaves
    // the list alone.
    EXPECT_FALSE(upgrades->RemoveUpgradeItem(UpgradeEnum::Food, 21));
    EXPECT_TRUE(upgrades->RemoveUpgradeItem(UpgradeEnum::Content, 11));
    // C21 survives the removal of F21, and the remaining entries keep their order.
    EXPECT_EQ(Pending(), "C12 C21 ");
    EXPECT_EQ(engine::Prefs::GetString("upgrade_item_key"),
              R"([{"ItemType":0,"TargetId":12},{"ItemType":0,"TargetId":21}])");
    // Compares addresses, not contents: an equal copy would fail, since changes to it would not
    // reach the save.
    EXPECT_EQ(&upgrades->GetLocalUpgradeItemList(), &Data().GetUpgradeItemList()) << "one list, shared with the save";
}

TEST_F(RedPointUpgradeTest, SetLevelWritesEveryTargetOfTheItem) {
    // The arguments are the item, the stage id and the new level. One call covers both kinds of
    // target the item has.
    upgrades->SetLevel(Item(3), 1, 2);  // dish 22 and station 12
    upgrades->SetLevel(Item(1), 1, 3);  // station 11
    EXPECT_EQ(Stage(1).GetFoodLevel(22), 2);
    EXPECT_EQ(Stage(1).GetContentLevel(12), 2);
    EXPECT_EQ(Stage(1).GetContentLevel(11), 3);
    // Station 22 still reads 1, the level of a target that was never raised, although dish 22 now
    // stands at 2.
    EXPECT_EQ(Stage(1).GetContentLevel(22), 1) << "a dish target is not a station";
    EXPECT_EQ(upgrades->GetUpgradeTargetLevel(upgradeInfo, UpgradeEnum::Content, {11}, 3), 3);
    // Without a table the answer is level 0 together with the logged error checked next.
    EXPECT_EQ(upgrades->GetUpgradeTargetLevel(nullptr, UpgradeEnum::Content, {11}, 3), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "没有获取到升级信息！！！"));
}

// ---------------------------------------------------------------- recommendation

TEST_F(RedPointUpgradeTest, TheRecommendationIsTheFirstUpgradeNotReachedAndItsCostRowIsTheSameItems) {
    // Level rows recommend: 100101 -> [3], 100201 -> [5], 100301 -> [7]. Rows 3 and 5 are levels 2 and 3
    // of item 1 (station 11), row 7 level 2 of item 3 (dish 22).
    auto Ids = [](std::queue<int> q) {
        // A queue cannot be iterated, so it is emptied from the front. It was passed by value,
        // which leaves the caller's queue untouched.
        std::vector<int> out;
        for (; !q.empty(); q.pop()) out.push_back(q.front());
        return out;
    };
    EXPECT_EQ(Ids(upgrades->GetRecommendList(1, 100101)), (std::vector<int>{3}));
    // The level id is an inclusive limit: 100201 collects the rows of 100101 and its own. Passing
    // -1 sets no limit, so row 7 joins below.
    EXPECT_EQ(Ids(upgrades->GetRecommendList(1, 100201)), (std::vector<int>{3, 5}));
    EXPECT_EQ(Ids(upgrades->GetRecommendList(1, -1)), (std::vector<int>{3, 5, 7}));

    // Station 11 starts at level 1, so row 3 (its level 2) is the first not reached. Raising it to
    // 2 moves the answer on to row 5.
    EXPECT_EQ(upgrades->GetRecommendUpgradeId(1, 100201, upgradeInfo), 3);
    Stage(1).SetContentLevel(11, 2);
    EXPECT_EQ(upgrades->GetRecommendUpgradeId(1, 100201, upgradeInfo), 5);

    // Reaching row 5 costs the CostCoin of item 1's level-2 row (row 3: 200), not of row 4 (another item's: 80).
    Currency().SetCoin(150);
    EXPECT_FALSE(upgrades->CanRecommendUpgrade(1, 100201, upgradeInfo));
    Currency().SetCoin(200);
    EXPECT_TRUE(upgrades->CanRecommendUpgrade(1, 100201, upgradeInfo));

    // Level 3 reaches both rows up to 100201. The id 0 means that nothing is left to recommend,
    // and no amount of coins changes that.
    Stage(1).SetContentLevel(11, 3);
    EXPECT_EQ(upgrades->GetRecommendUpgradeId(1, 100201, upgradeInfo), 0);
    EXPECT_FALSE(upgrades->CanRecommendUpgrade(1, 100201, upgradeInfo));
    EXPECT_EQ(upgrades->GetRecommendUpgradeId(1, -1, upgradeInfo), 7);
    // One coin short of the 60 that leads to row 7, the level 2 of item 3.
    Currency().SetCoin(59);
    EXPECT_FALSE(upgrades->CanRecommendUpgrade(1, -1, upgradeInfo)) << "item 3's level-1 row costs 60";
    EXPECT_FALSE(upgrades->CanRecommendUpgrade(9, -1, upgradeInfo)) << "no such stage";
}

TEST_F(RedPointUpgradeTest, SeenItemsBelongToTheirStage) {
    // Asked before the stage has been given any upgrade data, an item counts as new.
    EXPECT_TRUE(upgrades->IsNewUpgradeItem(1, 2));
    upgrades->InitUpgradeLocalData(1);
    upgrades->AddNewUpgradeItem(1, 2);
    EXPECT_FALSE(upgrades->IsNewUpgradeItem(1, 2));
    EXPECT_TRUE(upgrades->IsNewUpgradeItem(1, 3));
    // Stage 2 gets its record without an InitUpgradeLocalData call here, and the entry does not
    // land in stage 1.
    upgrades->AddNewUpgradeItem(2, 5);
    // Both sizes are asserted because the next check indexes the list.
    ASSERT_EQ(Stage(1).UpgradeLocalDataList().size(), 1u);
    ASSERT_EQ(Stage(2).UpgradeLocalDataList().size(), 1u);
    EXPECT_EQ(Stage(2).UpgradeLocalDataList()[0].UpgradeItemId(), 5);
    // Runs one frame before reading the stored text, so a save that is put off until the frame has
    // been made.
    Tick();
    EXPECT_NE(engine::Prefs::GetString("stage_localdata_manager").find(R"("UpgradeItemId":5)"), std::string::npos);
}

// ---------------------------------------------------------------- the upgrade window's return

class UpgradeWindowReturnTest : public uishell::UIShellFixture {
protected:
    void SetUp() override {
        UIShellFixture::SetUp();
        // A window needs both a written panel and a registered class under the same name. The
        // probes stand in for the real windows and record their steps.
        for (const char* name : {"UIUpgradePanel", "UIMainMenuPanel", "UILevelSelectedPanel", "UIGameFailPanel"})
            WritePanel(name);
        manager = MakeManager();
        // A fatal failure in SetUp makes GoogleTest skip the test body, which would otherwise use
        // a null manager.
        ASSERT_NE(manager, nullptr);
        manager->Register<uishell::ProbeWindow>(UIRootType::Window, "UIUpgradePanel");
        manager->Register<uishell::ProbeWindow>(UIRootType::Window, "UIGameFailPanel");
        manager->Register<uishell::ProbeWindow>(UIRootType::TopWindow, "UIMainMenuPanel");
        manager->Register<uishell::ProbeWindow>(UIRootType::TopWindow, "UILevelSelectedPanel");
    }
    /// Opens the upgrade window for stage 3 from `from`, closes it, and gives the steps of the close.
    std::vector<std::string> OpenAndClose(const std::string& from) {
        UpgradeManager::Instance()->OpenUpgradePanel(3, from);
        // The cast gives null both for a window that was not opened and for one of another class.
        auto* upgrade = dynamic_cast<uishell::ProbeWindow*>(manager->FindWindow(UIRootType::Window, "UIUpgradePanel"));
        EXPECT_NE(upgrade, nullptr);
        // The guard turns a missing window into a failed comparison, 0 against 3, instead of a
        // crash.
        EXPECT_EQ(upgrade ? upgrade->lastShowParam : 0, 3);
        // The steps are one shared record, so those of the opening are thrown away and only those
        // of the close are returned.
        uishell::Steps().clear();
        UpgradeManager::Instance()->CloseUpgradePanel(upgrade);
        return uishell::Steps();
    }
    UIManager* manager = nullptr;
};

TEST_F(UpgradeWindowReturnTest, ClosingReopensTheWindowItCameFrom) {
    using Steps = std::vector<std::string>;
    // The target window is shown before the upgrade window is disabled. Awake appears only on a
    // window's first showing, so these cases depend on their order: the menu wakes here and later
    // gives just OnShow.
    EXPECT_EQ(OpenAndClose("UIMainMenuPanel"),
              (Steps{"UIMainMenuPanel:Awake", "UIMainMenuPanel:OnShow", "UIUpgradePanel:OnDisable"}));
    EXPECT_EQ(OpenAndClose("UILevelSelectedPanel"), (Steps{"UIMainMenuPanel:OnShow", "UILevelSelectedPanel:Awake",
                                                           "UILevelSelectedPanel:OnShow", "UIUpgradePanel:OnDisable"}));
    // The last child of a layer lies on top, so the dialog has to come after the menu, which was
    // shown first.
    engine::Transform* top = manager->GetUIRoot(UIRootType::TopWindow);
    EXPECT_EQ(top->GetChild(top->childCount() - 1),
              manager->FindWindow(UIRootType::TopWindow, "UILevelSelectedPanel")->TransPanel.Get())
        << "the level-start dialog ends above the menu";
    // The fail window comes back alone, without the menu being shown under it.
    EXPECT_EQ(OpenAndClose("UIGameFailPanel"),
              (Steps{"UIGameFailPanel:Awake", "UIGameFailPanel:OnShow", "UIUpgradePanel:OnDisable"}));
    EXPECT_NE(manager->FindWindow(UIRootType::Window, "UIUpgradePanel"), nullptr) << "hidden, still registered";
}

}  // namespace
