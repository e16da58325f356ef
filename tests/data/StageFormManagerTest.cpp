// One stage's tables and their queries.
#include <gtest/gtest.h>

#include "data/registry/StageFormManager.h"
#include "tests/data/TestAssets.h"

using engine::LogCapture;
using engine::LogLevel;
using Kettlemoor::StageFormManager;

namespace {

// Loads one stage's tables from the "stage" fixture assets and checks the lookups over them. The
// fixture sets up the asset root and the log capture first; each test then constructs its
// StageFormManager, so errors reported while loading are in the log when the test looks for them.
class StageFormManagerTest : public ::testing::Test {
protected:
    datatest::QuietLog quiet;
    datatest::ScopedAssetsRoot root{"stage"};
    LogCapture log;
};

TEST_F(StageFormManagerTest, MethodForAFoodFollowsTableOrder) {
    StageFormManager stage(7);
    // Starts at a value no answer gives, so that -1 proves the call writes it.
    int index = 5;
    const CookingMethodData* method = stage.GetMethodDataByFoodId(11, index);
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(method->Id, 1);  // the earlier Cook row beats the later Dish row
    EXPECT_EQ(index, -1);
    // For a Dish row, index is the food's place in the row's output list: food 12 is at 0 and food
    // 13 at 1. Other methods and unknown foods give -1.
    EXPECT_EQ(stage.GetMethodDataByFoodId(12, index)->Id, 2);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(stage.GetMethodDataByFoodId(13, index)->Id, 3);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(stage.GetMethodDataByFoodId(15, index)->MethodType, CookingMethodType::Take);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(stage.GetMethodDataByFoodId(99, index), nullptr);
    EXPECT_EQ(index, -1);
    // The Dish row without its output list is reported once, at load.
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Stage7/FormCookingMethod row Id 4 has no DishOutputFoodIdList; it produces nothing"));
}

TEST_F(StageFormManagerTest, LookupsByIdAndLists) {
    StageFormManager stage(7);
    EXPECT_EQ(stage.GetMethodDataByID(1)->MethodType, CookingMethodType::Cook);
    // The answer keeps one slot for each id asked, in the same order, with null for the unknown
    // 999, so callers can pair both lists by index.
    auto contents = stage.GetContentDataList(std::vector<int>{5, 999, 6});
    ASSERT_EQ(contents.size(), 3u);
    EXPECT_EQ(contents[0]->Msg, "Grill");
    EXPECT_EQ(contents[1], nullptr);
    EXPECT_EQ(contents[2]->Msg, "Plate");
    // No list asked gives no list back, which differs from an empty one.
    EXPECT_FALSE(stage.GetContentDataList(std::optional<std::vector<int>>{}).has_value());
    EXPECT_EQ(stage.GetLevelData(700101)->Mode, GameMode::TimeLimit);
    EXPECT_EQ(stage.GetLevelData(700101)->Goal, GoalMode::Dish);
    EXPECT_EQ(stage.GetTimeLineData(700101)->Id, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "已存在当前 Id：700101"));
    // Follows a chain over two tables: food 11 names its icon ids, and the first of them finds the
    // icon row.
    EXPECT_EQ(stage.GetFoodIconData(stage.GetFoodData(11)->SceneIconAssembleList->front())->Icon, "patty");
    EXPECT_EQ(stage.GetUpgradeData(1)->UpgradeType, UpgradeEnum::Food);
    EXPECT_EQ(stage.GetFoodDataList()->size(), 1u);
}

TEST_F(StageFormManagerTest, StageWithoutFolderAnswersNothing) {
    StageFormManager stage(8);
    const char* tables[] = {"FormCookingContent", "FormCookingMethod", "FormLevel",   "FormTimeline",
                            "FormUpgrade",        "FormFood",          "FormFoodIcon"};
    for (const char* table : tables) {
        EXPECT_TRUE(
            log.Contains(LogLevel::Error, std::string("没有获取到对应的数据表: Settings/Stages/Json/Stage8/") + table));
    }
    // One error for each of the seven tables and nothing more.
    EXPECT_EQ(log.Count(LogLevel::Error), 7u);
    int index = 3;
    EXPECT_EQ(stage.GetMethodDataByFoodId(11, index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(stage.GetMethodDataByID(1), nullptr);
    EXPECT_EQ(stage.GetLevelDataList(), nullptr);
    EXPECT_EQ(stage.GetTimeLineData(700101), nullptr);
    // Even without a table the slots remain, one null for each id.
    auto contents = stage.GetContentDataList(std::vector<int>{5, 6});
    EXPECT_EQ(contents, (std::vector<const CookingContentData*>{nullptr, nullptr}));
}

}  // namespace
