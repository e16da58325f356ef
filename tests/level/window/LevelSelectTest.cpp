// The level-select window on a node of its own: the sub-level it chooses, the marks, the limit text, the
// energy check before a start and the boosters taken only on entering.
#include <gtest/gtest.h>

#include "app/window/UIBuyEnergy.h"
#include "level/widget/UIRankItem.h"
#include "tests/level/window/LevelWindowFixture.h"

namespace leveltest {
namespace {

// Checks the level-select window from its choice of sub-level to the start of the game. Each test
// writes the save first (passed levels, energy, stock) and then opens the window on a list of
// level rows, because the choice and the marks are worked out on opening. Several tests open it
// again on other rows to show that nothing of the earlier show remains. Starting runs through an
// energy check, which may put the purchase window in between, and the game state changes after the
// window's hide clip.
class LevelSelectTest : public LevelWindowFixture {
protected:
    void SetUp() override {
        // Has to come first: the base builds the environment in which the world is started and the
        // UI manager is reached.
        LevelWindowFixture::SetUp();
        StartWithWorld();
        UIManager* ui = UIManager::Current();
        // Registers the purchase window just when the name is still free, so the fixture works
        // whether or not the base has done so.
        if (!ui->GetRoot(UIRootType::TopWindow)->IsRegistered(ConStrUI::BuyEnergyPanel))
            ui->Register<Kettlemoor::UIBuyEnergy>(UIRootType::TopWindow, ConStrUI::BuyEnergyPanel);
    }
    static int ShownRanks(const UILevelSelected* window) {
        int shown = 0;
        // Counts the active items, not the length of the list, since the items are fixed in the
        // panel and spare ones are switched off.
        for (const auto& rank : window->MainPanel()->RankItemList) shown += Active(rank) ? 1 : 0;
        return shown;
    }
};

struct ChoiceCase {
    const char* name;
    std::vector<int> rows;
    std::vector<int> passed;
    // Levels that have a record in the save but were not passed, as opposed to levels with no
    // record at all.
    std::vector<int> enteredNotPassed;
    int chosen;
};

class LevelSelectChoiceTest : public LevelSelectTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LevelSelectChoiceTest, PlaysTheFirstSubLevelNotPassed) {
    const ChoiceCase& c = GetParam();
    // Written before the window opens. An id in both lists would end as not passed, because the
    // second loop overwrites the first.
    for (int id : c.passed) SetPassed(id, true);
    for (int id : c.enteredNotPassed) SetPassed(id, false);
    UILevelSelected* window = OpenLevelSelect(c.rows);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->CurLevelData(), nullptr);
    EXPECT_EQ(window->CurLevelData()->Id, c.chosen);
}

// In the first case 100601 and 100602 are passed and 100603 has no record, so it is chosen. The
// other two show that a record alone does not count: 100601 and 100602 are played because their
// entries say not passed.
INSTANTIATE_TEST_SUITE_P(
    Rows, LevelSelectChoiceTest,
    ::testing::Values(ChoiceCase{"TwoPassedPlaysTheThird", {100601, 100602, 100603}, {100601, 100602}, {}, 100603},
                      ChoiceCase{"AnEntryNotPassedIsPlayed", {100601, 100602}, {}, {100601}, 100601},
                      ChoiceCase{"PassedThenNotPassed", {100601, 100602}, {100601}, {100602}, 100602}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelSelectTest, EveryRankPassedShowsTheNodesOwnLastRowAndSaysSo) {
    // A previous show on another node must not leave its row behind.
    UILevelSelected* window = OpenLevelSelect({100101});
    EXPECT_EQ(window->CurLevelData()->Id, 100101);
    // With every row passed there is no candidate left, so the window falls back to 100603, the
    // last of its own rows, and not to 100101 from the earlier show.
    for (int id : {100601, 100602, 100603}) SetPassed(id, true);
    log.Clear();
    window = OpenLevelSelect({100601, 100602, 100603});
    EXPECT_EQ(window->CurLevelData()->Id, 100603);
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Warning, "is passed; the window shows its last one"));
}

TEST_F(LevelSelectTest, MarksFollowTheNodesRowsUpToTheThreeItems) {
    SetPassed(100601, true);
    UILevelSelected* window = OpenLevelSelect({100601, 100602, 100603, 100604});
    // Four rows but three items in the panel: the surplus row is dropped without running past the
    // list.
    EXPECT_EQ(ShownRanks(window), 3);
    UIRankItem* first = window->MainPanel()->RankItemList[0].Get();
    EXPECT_TRUE(Active(first->ObjPass.Get()));
    EXPECT_TRUE(Active(first->ObjKey.Get())) << "100601 holds a key";
    EXPECT_FALSE(Active(window->MainPanel()->RankItemList[1]->ObjPass.Get()));

    window = OpenLevelSelect({100602, 100603});
    EXPECT_EQ(ShownRanks(window), 2);
    // The third item was on in the show before, so a shorter node has to switch it off and not
    // merely leave it alone.
    EXPECT_FALSE(Active(window->MainPanel()->RankItemList[2]));
}

struct LimitCase {
    const char* name;
    int levelId;
    // Chooses which of the two limit blocks must be visible; the other must be hidden.
    bool time;
    const char* text;
    bool logged;
};

class LevelSelectLimitTest : public LevelSelectTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LevelSelectLimitTest, ShowsMinutesAndSecondsOrTheTimelinesArrivals) {
    const LimitCase& c = GetParam();
    UILevelSelected* window = OpenLevelSelect({c.levelId});
    UILevelSelectedPanel* panel = window->MainPanel();
    EXPECT_EQ(Active(panel->ObjTimeLimit), c.time);
    EXPECT_EQ(Active(panel->ObjCustomerLimit), !c.time);
    EXPECT_EQ(TextOf(c.time ? panel->TxtTimeLimit.Get() : panel->TxtCustomerLimit.Get()), c.text);
    // The flag becomes a count, so a logged case must report its missing timeline once and the
    // others not at all.
    EXPECT_EQ(ErrorLines("No timeline for level"), c.logged ? 1 : 0);
}

// 90 seconds read "01:30" here, while the goal window shows the same limit as plain "90". Level
// 100604 has no timeline to count, so it shows "0" and logs an error instead of failing to open.
INSTANTIATE_TEST_SUITE_P(Levels, LevelSelectLimitTest,
                         ::testing::Values(LimitCase{"NinetySeconds", 100101, true, "01:30", false},
                                           LimitCase{"TimelineArrivals", 100201, false, "3", false},
                                           LimitCase{"NoTimeline", 100604, false, "0", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelSelectTest, GoalAndConditionRowsComeFromTheRow) {
    UILevelSelected* window = OpenLevelSelect({100601});
    UILevelSelectedPanel* panel = window->MainPanel();
    EXPECT_TRUE(Active(panel->GoalCoin));
    EXPECT_FALSE(Active(panel->GoalDish));
    EXPECT_FALSE(Active(panel->GoalLike));
    EXPECT_EQ(TextOf(panel->GoalCoin->TxtInfo.Get()), "500");
    EXPECT_TRUE(Done(panel->GoalCoin.Get())) << "the goal row keeps its done mark neutral";
    EXPECT_TRUE(Active(panel->FailBurn)) << "condition 3 is no burn";
    EXPECT_FALSE(Active(panel->FailCustomerAngry));
    EXPECT_FALSE(Active(panel->FailGarbage));
    window = OpenLevelSelect({100604});
    // The panel pointer still comes from the first show, where the burn row was switched on, so
    // this checks that it is switched off again.
    EXPECT_FALSE(Active(panel->FailBurn)) << "condition 0 shows none";
    EXPECT_FALSE(Active(panel->FailCustomerAngry));
    EXPECT_FALSE(Active(panel->FailGarbage));
}

struct EnergyCase {
    const char* name;
    // Starting asks for 5, so 5 passes and 4 does not. Infinite is stored as -1, which a plain
    // comparison with the cost would refuse.
    int energy;
    bool starts;
};

class LevelSelectEnergyTest : public LevelSelectTest, public ::testing::WithParamInterface<EnergyCase> {};

TEST_P(LevelSelectEnergyTest, StartsWithTheCostOrInfiniteEnergyElseOffersThePurchase) {
    const EnergyCase& c = GetParam();
    SetEnergy(c.energy);
    UILevelSelected* window = OpenLevelSelect({100101});
    window->OnClickStartGame();
    Tick(30);
    EXPECT_EQ(Fsm().CurState() == GameFsmState::Gameing, c.starts);
    auto* purchase = Find<Kettlemoor::UIBuyEnergy>(ConStrUI::BuyEnergyPanel, UIRootType::TopWindow);
    // A purchase window that was never opened may be null, which counts as not shown.
    EXPECT_EQ(purchase && purchase->IsActive, !c.starts);
    // The cost is a condition for entering, not a payment; energy is spent on losing or quitting.
    EXPECT_EQ(Energy(), c.energy) << "starting spends nothing";
}

INSTANTIATE_TEST_SUITE_P(Energy, LevelSelectEnergyTest,
                         ::testing::Values(EnergyCase{"ExactlyTheCost", 5, true}, EnergyCase{"OneShort", 4, false},
                                           EnergyCase{"Infinite", -1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelSelectTest, ThePurchaseClosedLeavesTheWindowIdleAndABuyStartsTheLevel) {
    SetEnergy(4);
    UILevelSelected* window = OpenLevelSelect({100101});
    window->OnClickStartGame();
    Tick(30);
    auto* purchase = Find<Kettlemoor::UIBuyEnergy>(ConStrUI::BuyEnergyPanel, UIRootType::TopWindow);
    ASSERT_NE(purchase, nullptr);
    purchase->OnClickClose();
    Tick(30);
    // Closing the purchase unbought returns to a window that is still usable, as the second click
    // on start shows.
    EXPECT_TRUE(window->IsActive);
    EXPECT_NE(Fsm().CurState(), GameFsmState::Gameing);

    window->OnClickStartGame();
    Tick(30);
    Local()->CurrencyLocalDataAgent()->SetDiamond(1000);
    purchase->OnClickBuy();
    // Twice the usual wait, as the purchase window has to close and the level select has to hide
    // before the game state changes.
    Tick(60);
    EXPECT_EQ(Fsm().CurState(), GameFsmState::Gameing);
    EXPECT_FALSE(window->IsActive);
}

TEST_F(LevelSelectTest, AnEnergyWindowOfAnotherClassIsNamedAndNothingStarts) {
    // The fixture's setup has made sure the name is taken, so it has to be freed before another
    // class can be registered under it.
    UIManager::Current()->GetRoot(UIRootType::TopWindow)->UnRegister(ConStrUI::BuyEnergyPanel);
    UIManager::Current()->Register<gameshell::StandInWindow>(UIRootType::TopWindow, ConStrUI::BuyEnergyPanel);
    SetEnergy(0);
    UILevelSelected* window = OpenLevelSelect({100101});
    window->OnClickStartGame();
    Tick(30);
    // The mismatch is reported once with the panel's name, and the start is given up without
    // entering the level.
    EXPECT_EQ(ErrorLines("UIBuyEnergyPanel"), 1);
    EXPECT_NE(Fsm().CurState(), GameFsmState::Gameing);
}

TEST_F(LevelSelectTest, BoostersAreTakenOnlyOnEnteringAndTheLevelIsSetBeforeTheGameState) {
    SetEnergy(30);
    SetStock(14, 2);
    SetPassed(100301, true);  // the level that opens the booster
    UILevelSelected* window = OpenLevelSelect({100601});
    UIPropItem* superCook = window->MainPanel()->PropList[0].Get();
    ASSERT_FALSE(superCook->IsLock());
    superCook->OnClickProp();
    EXPECT_TRUE(superCook->IsSelected());
    window->OnClickClose();
    Tick(30);
    // Selecting a booster is a mere mark, so it can be dropped by closing without touching the
    // stock.
    EXPECT_EQ(Stock(14), 2) << "closing takes nothing";

    window = OpenLevelSelect({100601});
    // Selected anew after the reopening, since the first choice ended with the closed window.
    window->MainPanel()->PropList[0]->OnClickProp();
    // Cleared so that the ids checked below can have come from nowhere but the click on start.
    Run()->StageId = 0;
    Run()->LevelId = 0;
    window->OnClickStartGame();
    // Checked without a tick in between: stock, booster flag and level ids are all set by the
    // click itself, so they are ready when the game state changes later.
    EXPECT_EQ(Stock(14), 1);
    EXPECT_TRUE(Run()->GetLevelExternalPropsInfo()->UseSuperCookerProp);
    EXPECT_EQ(Run()->StageId, 1);
    EXPECT_EQ(Run()->LevelId, 100601);
    EXPECT_NE(Fsm().CurState(), GameFsmState::Gameing) << "the state changes when the hide clip ends";
    // One event in total: the earlier selection that was closed away logged nothing.
    ASSERT_EQ(Events("props_change").size(), 1u);
    EXPECT_NE(Events("props_change")[0].find("开始关卡页面/使用道具"), std::string::npos);
    Tick(30);
    EXPECT_EQ(Fsm().CurState(), GameFsmState::Gameing);
}

}  // namespace
}  // namespace leveltest
