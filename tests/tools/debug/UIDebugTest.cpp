// The debug panel on the shipped tables and a fresh save: the unlock walk and its records after a
// restart, the number fields, the upgrade lists, energy, delete all and the panel's bindings.
#include <gtest/gtest.h>

#include <set>

#include "app/economy/PlayerEnergyManager.h"
#include "app/event/RefreshEnergySystemEvent.h"
#include "app/event/UpgradeEvent.h"
#include "data/event/ResCoinChangeEvent.h"
#include "data/registry/StageFormManager.h"
#include "data/save/CurrencyLocalData.h"
#include "data/save/EnergyLocalData.h"
#include "data/save/KeyTaskLocalData.h"
#include "data/save/StageLocalData.h"
#include "data/save/StageLocalDataManager.h"
#include "data/save/WorldLocalData.h"
#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "tests/common/EventCounter.h"
#include "tests/meta/MetaFixture.h"
#include "tools/debug/UIDebug.h"

namespace {

using Type = UIDebug::UnlockLevelType;

// Tests drive the panel through its window's handlers or its view's buttons, then check the save
// records. Passed, Keys and Stage look the records up through Data() at each call, so the same
// checks work before and after Restart.
class UIDebugTest : public metatest::MetaFixture {
protected:
    UIDebugTest() : MetaFixture(UIRootType::TopWindow) {}
    // The quit request is held by the application, not by the fixture. The delete-all test leaves
    // it set, so it is cleared here before it can reach the next test.
    void TearDown() override {
        engine::Application::ResetQuit();
        MetaFixture::TearDown();
    }

    UIDebug* OpenPanel() { return Open<UIDebug>("UIDebugPanel"); }
    // The window keeps the typed values and the handlers; this component on its panel object holds
    // the buttons, dropdowns and input fields. It is looked up at each call, so a panel opened
    // again gives its current controls.
    UIDebugPanel* View(UIDebug* window) { return window->ObjPanel->GetComponent<UIDebugPanel>(); }

    /// Every level record marked passed, over all stage entries.
    std::set<int> Passed() {
        // A set makes the comparison independent of the order of the stage entries, and an exact
        // match also catches a level passed that should not be.
        std::set<int> ids;
        for (const StageLocalData& entry : Data().StageLocalDataManagerAgent()->StageLocalDataList())
            for (const auto& [id, record] : entry.DicLevelLocalData())
                if (record.IsLevelPassed()) ids.insert(id);
        return ids;
    }
    int Keys() { return Data().KeyTaskLocalDataAgent()->KeyCount(); }
    StageLocalData* Stage(int id) { return Data().StageLocalDataManagerAgent()->GetData(id, true); }
    /// Saved, then loaded again as the next start does.
    void Restart() {
        // The order matters: the records go to the store first and Start loads from it last.
        // Started earlier, the test would compare against older records.
        Save();
        engine::Prefs::Save();
        Start();
    }
};

// ---------------------------------------------------------------- unlock walk

struct UnlockCase {
    // Becomes the suffix of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* name;
    Type type;
    int target;
    // The whole set expected, not a minimum.
    std::set<int> passed;
    int keys;
    // 0 while the target lies inside stage 1, 1 once the walk has gone past it.
    int gateCompleted;  // stage 1's completed gate
    // Not always a passed level: Default_100303 ends with 100303 as the latest while only 100101,
    // 100201 and 100301 are passed.
    int latest;
};
// googletest finds this by its name and uses it to print the parameter; without it, a failure
// would show the struct's raw bytes.
void PrintTo(const UnlockCase& c, std::ostream* os) { *os << c.name; }

// Stage 1 in Default mode past its gate: every level but the three behind no key.
const std::set<int> kStageOneDefault = {100101, 100201, 100301, 100302, 100303, 100401, 100501, 100502, 100601,
                                        100602, 100603, 100701, 100801, 100802, 100901, 100902, 100903, 101001};
// The set is taken by value, so adding to it leaves the shared constant as it was.
std::set<int> With(std::set<int> ids, int id) {
    ids.insert(id);
    return ids;
}

class UnlockWalkTest : public UIDebugTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockWalkTest, PassesTheLevelsAndKeepsThemOverARestart) {
    const UnlockCase& c = GetParam();
    ASSERT_TRUE(UIDebug::UnlockLevels(Data(), c.target, c.type));
    // Round 0 checks the records in memory, then Restart reloads them and round 1 repeats the same
    // checks on what was stored.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "as walked" : "after a restart");
        EXPECT_EQ(Passed(), c.passed);
        EXPECT_EQ(Keys(), c.keys);
        EXPECT_EQ(Stage(1)->UnlockDataId_TaskCompleted(), c.gateCompleted);
        EXPECT_EQ(Data().StageLocalDataManagerAgent()->LatestLevelId(), c.latest);
        // Holds even for target 200101: in the shipped tables stage 2 still belongs to world 1, so
        // finishing stage 1 opens no new world.
        EXPECT_FALSE(Data().IsWorldOpened(2));
        Restart();
    }
}

// The modes differ on the same ground: All passes 100202, which Key and Default leave out. Key to
// 100303 earns one key, while Default to 100303 stops after 100301 with none. Past the stage,
// Default has passed 18 levels and holds 6 keys. Target 150000 is no level, so that walk ends on
// 101001.
INSTANTIATE_TEST_SUITE_P(
    ShippedStageOne, UnlockWalkTest,
    ::testing::Values(
        UnlockCase{"All_100302", Type::All, 100302, {100101, 100201, 100202, 100301, 100302}, 0, 0, 100302},
        UnlockCase{"Key_100303", Type::Key, 100303, {100101, 100201, 100301, 100302, 100303}, 1, 0, 100303},
        UnlockCase{"Default_100303", Type::Default, 100303, {100101, 100201, 100301}, 0, 0, 100303},
        UnlockCase{"Default_200101", Type::Default, 200101, With(kStageOneDefault, 200101), 6, 1, 200101},
        UnlockCase{"Default_NoGate", Type::Default, 150000, kStageOneDefault, 6, 1, 101001}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIDebugTest, AKeyLevelPassedAgainAddsNoSecondKey) {
    UIDebug::UnlockLevels(Data(), 100303, Type::Key);
    const std::set<int> first = Passed();
    // The second walk meets only levels already passed; a key granted per walk rather than per
    // newly passed level would make the count 2.
    UIDebug::UnlockLevels(Data(), 100303, Type::Key);
    EXPECT_EQ(Passed(), first);
    EXPECT_EQ(Keys(), 1);
}

TEST_F(UIDebugTest, ATargetBelowTheFirstLevelPassesNothingAndSaysSo) {
    const int before = Data().StageLocalDataManagerAgent()->LatestLevelId();
    // The lowest level id is 100101, so 5 leaves the walk nothing to pass.
    UIDebug::UnlockLevels(Data(), 5, Type::All);
    EXPECT_TRUE(Passed().empty());
    EXPECT_EQ(Data().StageLocalDataManagerAgent()->LatestLevelId(), before);
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Warning, "no level at or below 5"));
}

TEST_F(UIDebugTest, CompletingTheLastStageOfAWorldOpensTheNext) {
    // Two worlds: stage 1 alone in world 1, stage 2 in world 2.
    Override("Settings/Common/Json/FormWorld.json", R"({"DataList": [
        {"Id": 1, "StageIdList": [1], "BgName": "Map", "BGM": "bgm_map", "LevelCount": 10},
        {"Id": 2, "StageIdList": [2], "BgName": "Map", "BGM": "bgm_map", "LevelCount": 10}]})");
    // Both tables must place stage 2 in world 2.
    Override("Settings/Common/Json/FormUnlockLevels.json", R"({"DataList": [
        {"Id": 1, "TotalKeyCount": 6, "UnlockLevelId_Min": 100101, "UnlockLevelId_Max": 101099, "StageId": 1, "WorldId": 1},
        {"Id": 2, "TotalKeyCount": 6, "UnlockLevelId_Min": 200101, "UnlockLevelId_Max": 201099, "StageId": 2, "WorldId": 2}]})");
    // The tables are read again only after both overrides are in place, and the save is started on
    // top of them.
    Kettlemoor::CommonFormManager::Init();
    Start();
    // Reaching 200101 completes stage 1, which is now all of world 1, so world 2 opens.
    UIDebug::UnlockLevels(Data(), 200101, Type::Default);
    EXPECT_TRUE(Data().IsWorldOpened(2));
    Restart();
    EXPECT_TRUE(Data().IsWorldOpened(2));
}

TEST_F(UIDebugTest, TheUnlockButtonsWalkToTheTypedLevelWithoutAMap) {
    UIDebug* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    // The handler stores the typed id and the button then walks to it, giving the same set as the
    // All_100302 case.
    panel->OnLevelIdEndEdit("100302");
    View(panel)->BtnUnlockLevel_All->onClick().Invoke();
    EXPECT_EQ(Passed(), (std::set<int>{100101, 100201, 100202, 100301, 100302}));
}

// ---------------------------------------------------------------- fields

TEST_F(UIDebugTest, NumberFieldsKeepTheLastWholeNumber) {
    UIDebug* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    panel->OnCoinEndEdit("250");
    EXPECT_EQ(panel->CoinCount(), 250);
    panel->OnCoinEndEdit("-5");
    EXPECT_EQ(panel->CoinCount(), -5);
    // Each text is refused as a whole and the last good value stays: "12a" is not read as 12,
    // 99999999999 is beyond a 32-bit int, and blanks or a plus sign are not accepted, though a
    // minus is.
    for (const char* bad : {"", "12a", " 7", "99999999999", "+3", "7 "}) {
        panel->OnCoinEndEdit(bad);
        EXPECT_EQ(panel->CoinCount(), -5) << '"' << bad << '"';
    }
}

TEST_F(UIDebugTest, EveryShowResetsTheInfiniteTime) {
    UIDebug* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    panel->OnInfiniteTimeEndEdit("60");
    EXPECT_EQ(panel->InfiniteTime(), 60);
    Hide("UIDebugPanel");
    panel = OpenPanel();
    EXPECT_EQ(panel->InfiniteTime(), 0);
    // The field's text is reset along with the value, so the panel never shows 60 while holding 0.
    EXPECT_EQ(View(panel)->InputInfiniteTime->text(), "0");
}

TEST_F(UIDebugTest, ShowHideShowBindsEachControlOnce) {
    UIDebug* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    Hide("UIDebugPanel");
    panel = OpenPanel();
    panel->OnCoinEndEdit("5000");
    // Counting starts just before the click. A handler bound again by the second show would run
    // twice and raise two events.
    testkit::EventCounter<Kettlemoor::ResCoinChangeEvent> coins;
    View(panel)->BtnCoinSave->onClick().Invoke();
    EXPECT_EQ(coins.count, 1);
    EXPECT_EQ(Coins(), 5000);
    Restart();
    EXPECT_EQ(Coins(), 5000);
}

// ---------------------------------------------------------------- upgrades

class UIDebugUpgradeTest : public UIDebugTest {
protected:
    // The rows replace stage 1's upgrade table before a test opens the panel, so its lists are
    // built from these three items.
    void SetUp() override {
        UIDebugTest::SetUp();
        // A: station 11, levels 1-3; B: food 21 and side station 12, levels 1-5; C: no targets.
        std::string rows;
        // Appends one JSON row, with a comma before all but the first. The targets argument is a
        // raw fragment that brings its own leading comma, or is empty for an item without targets.
        auto row = [&rows](int id, int item, int level, const char* type, const char* targets) {
            if (!rows.empty()) rows += ",";
            rows += R"({"Id": )" + std::to_string(id) + R"(, "Note": "item)" + std::to_string(item) +
                    R"(", "ItemId": )" + std::to_string(item) + R"(, "Level": )" + std::to_string(level) +
                    R"(, "UpgradeType": )" + type + R"(, "CanShow": true)" + targets + "}";
        };
        for (int l = 1; l <= 3; ++l) row(100 + l, 1, l, "0", R"(, "TargetIdList": [11])");
        for (int l = 1; l <= 5; ++l) row(200 + l, 2, l, "1", R"(, "TargetIdList": [21], "TargetContentIdList": [12])");
        row(301, 3, 1, "0", "");
        Override("Settings/Stages/Json/Stage1/FormUpgrade.json", R"({"DataList": [)" + rows + "]}");
    }
};

TEST_F(UIDebugUpgradeTest, AllItemsAreCappedAtTheirOwnHighestLevel) {
    UIDebug* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->UpgradeStageId(), 1);
    // Nine rows, one per item and level, fold into three list entries.
    ASSERT_EQ(panel->UpgradeDataList().size(), 3u);
    EXPECT_EQ(panel->RecordedMaxLevel(1, 1), 3);
    EXPECT_EQ(panel->RecordedMaxLevel(1, 2), 5);
    testkit::EventCounter<Kettlemoor::UpgradeEvent> upgrades;
    // The argument is a list index, one below the level: 4 asks for level 5. Item A stops at its
    // own 3 while B reaches 5, and the whole change raises a single event.
    panel->OnAllLevelSelected(4);
    EXPECT_EQ(Stage(1)->GetContentLevel(11), 3);
    EXPECT_EQ(Stage(1)->GetFoodLevel(21), 5);
    EXPECT_EQ(Stage(1)->GetContentLevel(12), 5);
    EXPECT_EQ(upgrades.count, 1);
    EXPECT_EQ(upgrades.last->StageId, 1);
}

TEST_F(UIDebugUpgradeTest, OneItemIsCappedAndItsChoiceShowsItsLevel) {
    UIDebug* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    UIDebugPanel* view = View(panel);
    EXPECT_EQ(view->Dropdown_UpgradeLevel->value(), 0) << "item A is at level 1";
    testkit::EventCounter<Kettlemoor::UpgradeEvent> upgrades;
    // Index 9 would be level 10; item A is held at 3, which its dropdown then shows as index 2.
    panel->OnLevelSelected(9);
    EXPECT_EQ(Stage(1)->GetContentLevel(11), 3);
    EXPECT_EQ(upgrades.count, 1);
    panel->OnItemSelected(0);
    EXPECT_EQ(view->Dropdown_UpgradeLevel->value(), 2);
    // An item without targets selects entry 0 and sets nothing.
    view->Dropdown_UpgradeItemSelected->SetValueWithoutNotify(2);
    panel->OnItemSelected(2);
    EXPECT_EQ(view->Dropdown_UpgradeLevel->value(), 0);
    panel->OnLevelSelected(1);
    // Over the calls since the last check the count rises by one: choosing a level still raises
    // the event for an item with no targets.
    EXPECT_EQ(upgrades.count, 2);
}

TEST_F(UIDebugUpgradeTest, ListsSetByCodeRunNoHandlerAndTheStageListIsFilledOnce) {
    // Made before the first show, so an event raised while either show fills the lists would be
    // counted.
    testkit::EventCounter<Kettlemoor::UpgradeEvent> upgrades;
    UIDebug* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    Hide("UIDebugPanel");
    panel = OpenPanel();
    EXPECT_EQ(upgrades.count, 0);
    // The panel has been shown twice by now; filling the list on each show would double its size.
    EXPECT_EQ(View(panel)->Dropdown_UpgradeStageId->options().size(),
              Kettlemoor::CommonFormManager::GetStageDataList()->size());
    EXPECT_EQ(View(panel)->Dropdown_UpgradeStageId->options().front().text,
              "1:" + Kettlemoor::CommonFormManager::GetStageData(1)->StageName);
    // A choice by the player runs the handler.
    View(panel)->Dropdown_UpgradeLevel->SetValue(1);
    EXPECT_EQ(upgrades.count, 1);
    EXPECT_EQ(Stage(1)->GetContentLevel(11), 2);
}

// ---------------------------------------------------------------- energy

TEST_F(UIDebugTest, SpendingWithoutEnergyShowsTheTipAndChangesNothing) {
    Kettlemoor::PlayerEnergyManager* energy = Kettlemoor::PlayerEnergyManager::Instance();
    // The manager is a shared instance, so the test initialises it here and tears it down itself
    // at the end.
    energy->Init();
    energy->SetEnergy(0);
    UIDebug* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    View(panel)->BtnReduceEnergy->onClick().Invoke();
    EXPECT_EQ(energy->Energy(), 0);
    // The tip says that there is not enough energy.
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Info, "能量值不足"));
    View(panel)->BtnAddEnergy->onClick().Invoke();
    EXPECT_EQ(energy->Energy(), 1);
    View(panel)->BtnReduceEnergy->onClick().Invoke();
    EXPECT_EQ(energy->Energy(), 1) << "one point is less than a level costs";
    View(panel)->BtnRecoveryAllEnergy->onClick().Invoke();
    const int full = energy->Energy();
    EXPECT_GT(full, 1);
    View(panel)->BtnReduceEnergy->onClick().Invoke();
    // The cost is read from the config, so the check follows the table's value.
    EXPECT_EQ(energy->Energy(), full - Kettlemoor::CommonFormManager::GlobalConfigAgent()->EnergyCost);

    testkit::EventCounter<Kettlemoor::RefreshEnergySystemEvent> refresh;
    panel->OnInfiniteTimeEndEdit("60");
    View(panel)->BtnEnterInfiniteEnergy->onClick().Invoke();
    EXPECT_EQ(refresh.count, 1);
    EXPECT_TRUE(energy->IsInfiniteEnergy());
    View(panel)->BtnStopInfiniteEnergy->onClick().Invoke();
    EXPECT_FALSE(energy->IsInfiniteEnergy());
    energy->OnDestroy();
}

// ---------------------------------------------------------------- delete all

TEST_F(UIDebugTest, DeleteAllQuitsAndTheNextStartIsANewPlayer) {
    UIDebug::UnlockLevels(Data(), 100302, Type::All);
    // Puts the unlocked levels into the store first, so the missing keys checked later show a real
    // deletion.
    Restart();
    UIDebug* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    // A change in the same frame is not written back, now or on the way out.
    Data().CurrencyLocalDataAgent()->SetCoin(777);
    View(panel)->BtnDeletAll->onClick().Invoke();
    EXPECT_TRUE(engine::Application::quitRequested());
    frames.Frames(2);
    // Destroying the data manager stands for the way out; a save made there, or in the frames
    // before, would bring the keys back.
    engine::DestroyImmediate(DataManager::Current()->gameObject());
    frames.Frames(1);
    EXPECT_FALSE(engine::Prefs::HasKey(CurrencyLocalData::Key));
    EXPECT_FALSE(engine::Prefs::HasKey(StageLocalDataManager::Key));
    Start();
    EXPECT_TRUE(Passed().empty());
    // A new player's coins need not be 0, so the check is only that the unsaved 777 did not
    // survive.
    EXPECT_NE(Coins(), 777);
}

}  // namespace
