// The common registry's queries over a small fixture, and its answers without tables.
#include <gtest/gtest.h>

#include "data/registry/CommonFormManager.h"
#include "tests/data/TestAssets.h"

using engine::LogCapture;
using engine::LogLevel;
using Kettlemoor::CommonFormManager;

namespace {

// The registry is reached through static functions only, so each test loads the fixture tables
// again instead of relying on what an earlier test left behind.
class CommonFormManagerTest : public ::testing::Test {
protected:
    // The assets root is local to this function and is gone before a test body runs, so the
    // queries there answer from the tables Init has loaded.
    void SetUp() override {
        datatest::ScopedAssetsRoot root("common");
        CommonFormManager::Init();
    }
    datatest::QuietLog quiet;
    // A member, so it is built before SetUp runs and also holds what Init logs; the first test
    // below looks for a loading error in it.
    LogCapture log;
};

// The log line says that no table was found for FormShop. Queries on that table answer null, while
// the audio table, the reward boxes and the global configuration answer as usual.
TEST_F(CommonFormManagerTest, AMissingTableDoesNotStopTheOthers) {
    EXPECT_TRUE(log.Contains(LogLevel::Error, "没有获取到对应的数据表: Settings/Common/Json/FormShop"));
    EXPECT_EQ(CommonFormManager::GetFormShop(), nullptr);
    EXPECT_EQ(CommonFormManager::GetShopItemData(1), nullptr);
    EXPECT_NE(CommonFormManager::GetAudioData("BtnClick"), nullptr);
    EXPECT_NE(CommonFormManager::FormEndlessRewardBoxAgent(), nullptr);
    ASSERT_NE(CommonFormManager::GlobalConfigAgent(), nullptr);
    EXPECT_EQ(CommonFormManager::GlobalConfigAgent()->EnergyCost, 5);
    // FormShop feeds no save record, so the start may go on without it.
    EXPECT_TRUE(CommonFormManager::UnreadSaveTables().empty());
}

// The fixture's worlds run from 1 to 3. A step past either end gives null, and so does a step from
// the unknown id 9, which is not moved to a neighbour.
TEST_F(CommonFormManagerTest, WorldsAndStepsBetweenThem) {
    EXPECT_EQ(CommonFormManager::GetFirstWorldId(), 1);
    EXPECT_EQ(CommonFormManager::GetLastWorldId(), 3);
    EXPECT_EQ(CommonFormManager::GetPrevWorldData(1), nullptr);
    EXPECT_EQ(CommonFormManager::GetNextWorldData(3), nullptr);
    EXPECT_EQ(CommonFormManager::GetPrevWorldData(9), nullptr);
    EXPECT_EQ(CommonFormManager::GetNextWorldData(9), nullptr);
    EXPECT_EQ(CommonFormManager::GetNextWorldData(1)->Id, 2);
    EXPECT_EQ(CommonFormManager::GetPrevWorldData(3)->Id, 2);
    EXPECT_FALSE(CommonFormManager::GetWorldData(3)->StageIdList.has_value());
}

TEST_F(CommonFormManagerTest, StagesByIdAndByLayoutPath) {
    EXPECT_EQ(CommonFormManager::GetStageData(1)->StageInfoDataPath, "Stages/StageA");
    EXPECT_EQ(CommonFormManager::GetStageData(std::string("Stages/StageB"))->Id, 2);
    // The layout path is compared letter for letter: the same path in lower case finds nothing.
    EXPECT_EQ(CommonFormManager::GetStageData(std::string("stages/stageb")), nullptr);
    EXPECT_EQ(CommonFormManager::GetStageDataList()->size(), 3u);
}

TEST_F(CommonFormManagerTest, CustomersConditionsAndCombos) {
    EXPECT_EQ(CommonFormManager::GetVipCustomerData()->Id, 2);
    EXPECT_EQ(CommonFormManager::GetAvatarDataList()->size(), 2u);
    EXPECT_EQ(CommonFormManager::GetAvatarData(11)->AssetPath, "Guest_B");
    EXPECT_EQ(CommonFormManager::GetFailureConditionsData(1)->TargetType, LevelTargetType::None);
    EXPECT_EQ(CommonFormManager::GetFailureConditionsData(2)->TargetType, LevelTargetType::NoBurn);
    EXPECT_EQ(CommonFormManager::GetMaxCombo(), 3);
    EXPECT_EQ(CommonFormManager::GetComboData(4), nullptr);
    // Asking for 2 finds a row whose ComboCount is 3, so the argument is not matched against
    // ComboCount.
    EXPECT_EQ(CommonFormManager::GetComboData(2)->ComboCount, 3);
}

TEST_F(CommonFormManagerTest, KeyTaskGroupIsTheFirstWithATaskToDo) {
    EXPECT_EQ(CommonFormManager::GetKeyTaskData({})->Id, 1);
    // Group 1 still has an open task when only task 1 is done, so it stays the answer.
    EXPECT_EQ(CommonFormManager::GetKeyTaskData({1})->Id, 1);
    // Neither the order of the finished tasks nor the unknown id 99 matters: 1 and 2 together
    // complete group 1.
    EXPECT_EQ(CommonFormManager::GetKeyTaskData({2, 1, 99})->Id, 3);  // the empty group 2 counts as complete
    // Empties the log first, so the message expected below can only come from the query that
    // follows.
    log.Clear();
    // Every task done: the group without a task list is reported and counted as complete.
    EXPECT_EQ(CommonFormManager::GetKeyTaskData({1, 2, 3}), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "FormKeyTask row Id 4 has no TaskIdList; counted as complete"));
}

TEST_F(CommonFormManagerTest, GatesByLevelStageAndOrder) {
    EXPECT_EQ(CommonFormManager::GetUnlockLevelsDataByLevelId(100101)->Id, 1);
    EXPECT_EQ(CommonFormManager::GetUnlockLevelsDataByLevelId(100199)->Id, 1);
    EXPECT_EQ(CommonFormManager::GetUnlockLevelsDataByLevelId(100260)->Id, 2);  // overlap: the earlier gate
    EXPECT_EQ(CommonFormManager::GetUnlockLevelsDataByLevelId(100300)->Id, 3);
    // Just under the lowest gate's range, which takes in 100101, so no gate answers.
    EXPECT_EQ(CommonFormManager::GetUnlockLevelsDataByLevelId(100100), nullptr);
    EXPECT_EQ(CommonFormManager::GetUnlockLevelsDataByStageId(1)->Id, 1);
    EXPECT_EQ(CommonFormManager::GetUnlockLevelsDataByStageId(2)->Id, 3);
    EXPECT_EQ(CommonFormManager::GetPrevUnlockLevelsData(1), nullptr);
    EXPECT_EQ(CommonFormManager::GetNextUnlockLevelsData(1)->Id, 2);
    EXPECT_EQ(CommonFormManager::GetNextUnlockLevelsData(3), nullptr);
    EXPECT_EQ(CommonFormManager::GetTaskData(2)->TargetCount, 2);
}

TEST_F(CommonFormManagerTest, PassAndDailyEnds) {
    // One tier is both the first and the last here, and its id is 42, so the ends do not depend on
    // ids that start at 1.
    EXPECT_TRUE(CommonFormManager::IsFirstPassCheckData(42));
    EXPECT_TRUE(CommonFormManager::IsLastPassCheckData(42));
    EXPECT_TRUE(CommonFormManager::IsLastDailyData(CommonFormManager::GetDailyData(2)));
    EXPECT_FALSE(CommonFormManager::IsLastDailyData(CommonFormManager::GetDailyData(1)));
    EXPECT_FALSE(CommonFormManager::IsLastDailyData(nullptr));
    EXPECT_EQ(CommonFormManager::GetTurnTableData(1)->RewardId, 1);
}

TEST_F(CommonFormManagerTest, GuidesByTriggerIdAndLevel) {
    EXPECT_EQ(CommonFormManager::GetGuideData(GuideTriggerEnum::EnterLevel)->Id, 1);
    EXPECT_EQ(CommonFormManager::GetGuideData(GuideTriggerEnum::FoodBurn), nullptr);
    // The longer form needs all its arguments to match: with the same numbers and the trigger
    // Default, the next line gets null.
    EXPECT_EQ(CommonFormManager::GetGuideData(1, 100201, GuideTriggerEnum::EnterLevel)->Id, 2);
    EXPECT_EQ(CommonFormManager::GetGuideData(1, 100201, GuideTriggerEnum::Default), nullptr);
    EXPECT_EQ(CommonFormManager::GetGuideData(UIGuideEnum::SuperCooker)->Id, 101);
    EXPECT_EQ(CommonFormManager::GetGuideData(UIGuideEnum::DoubleCoins), nullptr);
    EXPECT_EQ(CommonFormManager::GetGuideStepData(1)->StepFinishCondition, GuideFinishConditionEnum::TouchAny);
}

// Needs no fixture class because it loads another root. It tells two cases apart: a table that
// loads without rows and a table that is absent.
TEST(CommonFormManagerEmptyTest, EmptyAndAbsentTablesAnswerTheirFallbacks) {
    datatest::QuietLog quiet;
    LogCapture log;
    {
        datatest::ScopedAssetsRoot root("emptytables");
        CommonFormManager::Init();
    }
    EXPECT_EQ(CommonFormManager::GlobalConfigAgent(), nullptr);
    // Tables that loaded without rows are not unread; the absent ones a save is made from are.
    EXPECT_EQ(CommonFormManager::UnreadSaveTables(),
              (std::vector<std::string>{"Settings/GlobalConfig", "Settings/Common/Json/FormProp",
                                        "Settings/Common/Json/FormPassCheck", "Settings/Common/Json/FormUnlockLevels",
                                        "Settings/Common/Json/FormTask"}));
    EXPECT_EQ(CommonFormManager::GetFirstWorldId(), 0);
    EXPECT_EQ(CommonFormManager::GetLastWorldId(), 0);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "FormWorld has no rows"));
    // A row that belongs to no table; being non-null, it gets as far as the check for an empty
    // FormDaily, which logs the error expected below.
    DailyData stray;
    EXPECT_FALSE(CommonFormManager::IsLastDailyData(&stray));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "FormDaily has no rows"));
    // Absent tables.
    EXPECT_EQ(CommonFormManager::GetStageDataList(), nullptr);
    EXPECT_EQ(CommonFormManager::GetStageData(std::string("x")), nullptr);
    EXPECT_EQ(CommonFormManager::GetVipCustomerData(), nullptr);
    EXPECT_EQ(CommonFormManager::GetMaxCombo(), 0);
    EXPECT_EQ(CommonFormManager::GetKeyTaskData({}), nullptr);
    EXPECT_EQ(CommonFormManager::GetUnlockLevelsDataByLevelId(100101), nullptr);
    // The one query here that answers true without its table.
    EXPECT_TRUE(CommonFormManager::IsFirstPassCheckData(1));
    EXPECT_EQ(CommonFormManager::GetGuideData(GuideTriggerEnum::EnterLevel), nullptr);
    EXPECT_EQ(CommonFormManager::GetTurnTableData(1), nullptr);
    EXPECT_EQ(CommonFormManager::GetAudioData("BtnClick"), nullptr);
    EXPECT_EQ(CommonFormManager::GetPrevWorldData(1), nullptr);
}

}  // namespace
