// The table loader, the index rule and the level-id arithmetic.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/config/OnlineRewardConfig.h"
#include "data/config/TurnTableConfig.h"
#include "data/config/Utils.h"
#include "data/tables/FormAudio.h"
#include "data/tables/FormTimeline.h"
#include "data/tables/FormTurnTable.h"
#include "data/tables/FormWorld.h"
#include "engine/Time.h"
#include "tests/data/TestAssets.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

// Loads small tables and configurations from the loader fixture folder and checks the rows, the
// lookups and the exact errors logged. A table keeps its rows as a list and also finds them by
// key, so the tests compare both views where keys repeat. Loads that fail return null and leave an
// error, and tests that try several texts clear the log between them to tie each error to its
// text. The two tests at the end cover plain arithmetic and random index lists and need no
// fixture.
class LoaderTest : public ::testing::Test {
protected:
    datatest::QuietLog quiet;
    datatest::ScopedAssetsRoot root{"loader"};
    LogCapture log;
};

TEST_F(LoaderTest, FirstRowWinsAndDuplicatesStayInTheList) {
    auto table = Utils::LoadFormData<FormWorld>("FormWorld");
    ASSERT_NE(table, nullptr);
    // Fatal, like the null checks around it, because the lines below rely on the rows being there.
    ASSERT_EQ(table->DataList.size(), 3u);
    ASSERT_NE(table->FindData(1), nullptr);
    EXPECT_EQ(table->FindData(1)->BgName, "Meadow");
    // The message says that this Id already exists. The repeated row is reported but stays in
    // DataList, while lookup keeps the first one, Meadow.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "已存在当前 Id：1"));
    // Exactly one error, so the row without Id and the unknown members pass without one.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    // A row without Id is indexed under 0; unknown members are ignored; absent lists stay absent.
    ASSERT_NE(table->FindData(0), nullptr);
    EXPECT_EQ(table->FindData(0)->BgName, "NoId");
    EXPECT_FALSE(table->FindData(0)->StageIdList.has_value());
    EXPECT_EQ(table->FindData(1)->StageIdList, (std::vector<int>{1, 2}));
    EXPECT_EQ(table->FindData(2), nullptr);
}

TEST_F(LoaderTest, KeyedByTextOrLevelIdWithTheirOwnDuplicateMessages) {
    auto audio = Utils::LoadFormData<FormAudio>("FormAudio");
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->FindData("BtnClick")->AudioName, "click");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "已存在当前 Key：BtnClick"));

    auto timeline = Utils::LoadFormData<FormTimeline>("FormTimeline");
    ASSERT_NE(timeline, nullptr);
    // Points into the table, so it is good only as long as timeline lives.
    const LevelTimelineData* first = timeline->FindData(700101);
    ASSERT_NE(first, nullptr);
    // The row's own Id is 1, while the lookup goes by its LevelId, 700101.
    EXPECT_EQ(first->Id, 1);
    ASSERT_TRUE(first->TimeNodeDataList.has_value());
    ASSERT_EQ(first->TimeNodeDataList->size(), 2u);
    EXPECT_FLOAT_EQ((*first->TimeNodeDataList)[1].Time, 2.5f);
    // An absent list is kept apart from an empty one, so readers must test for a value before
    // using it.
    EXPECT_FALSE((*first->TimeNodeDataList)[1].FoodIdList.has_value());
    // The text says Id, but the number it gives is the repeated LevelId.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "已存在当前 Id：700101"));
    EXPECT_FALSE(timeline->FindData(700102)->TimeNodeDataList.has_value());
}

TEST_F(LoaderTest, EmptyDataListGivesAnEmptyTable) {
    auto table = Utils::LoadFormData<FormWorld>("EmptyList");
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->DataList.empty());
    // Looking up 0 in an empty table gives null, unlike in a table that has a row without Id.
    EXPECT_EQ(table->FindData(0), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(LoaderTest, BadTextsGiveNullWithTheirMessage) {
    struct Case {
        const char* path;
        const char* message;
    };
    // The first message says the table was not found, the other that it holds no data. Empty,
    // blank and null texts all count as no data.
    const Case cases[] = {
        {"Missing", "没有获取到对应的数据表: Missing"},
        {"EmptyText", "没有获取到表格数据：EmptyText"},
        {"BlankText", "没有获取到表格数据：BlankText"},
        {"NullText", "没有获取到表格数据：NullText"},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_EQ(Utils::LoadFormData<FormWorld>(c.path), nullptr) << c.path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << c.path;
        // One error only, so a text without data is not reported as malformed as well.
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.path;
    }
}

TEST_F(LoaderTest, MalformedTextsGiveNullAndNameWhereTheyBreak) {
    // These texts do have content, so their error is the malformed one and names the path.
    const char* paths[] = {"Broken", "NoDataList", "WrongKind", "NotObject"};
    for (const char* path : paths) {
        log.Clear();
        EXPECT_EQ(Utils::LoadFormData<FormWorld>(path), nullptr) << path;
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, std::string("Malformed configuration text ") + path))
            << path;
    }
    log.Clear();
    Utils::LoadFormData<FormWorld>("WrongKind");
    // Rows are counted from 0, so this points at the Id of the second row.
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "DataList[1].Id"));
}

TEST_F(LoaderTest, PathLeavingTheAssetsIsRefused) {
    // The path leads back into the fixture folder, where FormWorld exists and loads by its plain
    // name. The refusal is therefore due to leaving the root, and it gives the same message as a
    // missing table.
    EXPECT_EQ(Utils::LoadFormData<FormWorld>("../loader/FormWorld"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "没有获取到对应的数据表: ../loader/FormWorld"));
}

TEST_F(LoaderTest, GlobalConfigReadsItsMembersByName) {
    auto config = Utils::LoadGlobalConfig("GlobalConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->InitLevelId, 100100);
    EXPECT_EQ(config->FirstLevelId, 100101);
    EXPECT_FLOAT_EQ(config->LikeRatio, 0.6f);
    // The odd spellings are part of the field names the code uses, so take care to keep them in
    // step with the data.
    EXPECT_EQ(config->EngeryPropId, 3);
    EXPECT_EQ(config->SupperCookPropId, 21);
    EXPECT_FLOAT_EQ(config->GarbagePunishRatio, 0.5f);
    EXPECT_EQ(config->EnergyMax, 30);
    EXPECT_EQ(config->EnergyCost, 0);

    EXPECT_EQ(Utils::LoadGlobalConfig("EmptyText"), nullptr);
    // An empty global configuration has a message of its own, while a missing one shares the
    // message of the tables.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "没有获取到 GlobalConfig 数据：EmptyText"));
    EXPECT_EQ(Utils::LoadGlobalConfig("Missing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "没有获取到对应的数据表: Missing"));
}

TEST_F(LoaderTest, ConfigAssetsLoadByPath) {
    auto online = OnlineRewardConfig::Load("OnlineRewardConfig");
    ASSERT_NE(online, nullptr);
    EXPECT_EQ(online->RewardTime, 60);
    EXPECT_EQ(online->AddCoinTime, 30);
    auto wheel = TurnTableConfig::Load("TurnTableConfig");
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->TimeList, (std::vector<int>{300, 900}));
    EXPECT_EQ(wheel->FinalRewardId, 4);
    // The same file that is refused as a table is refused as a configuration.
    EXPECT_EQ(TurnTableConfig::Load("Broken"), nullptr);
    EXPECT_EQ(OnlineRewardConfig::Load(), nullptr);  // not in this fixture folder
}

TEST_F(LoaderTest, TurnTableCountsIndexedRows) {
    auto table = Utils::LoadFormData<FormTurnTable>("FormTurnTable");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->DataList.size(), 3u);
    // The count covers distinct keys, not rows: three rows with Id 1 used twice give 2.
    EXPECT_EQ(table->DataCount(), 2);
    EXPECT_EQ(table->GetData(1)->RewardId, 5);
    EXPECT_EQ(table->GetData(3), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "已存在当前 Id：1"));
}

TEST(LevelIdTest, TakesTheIdApart) {
    struct Case {
        int id, stage, level, rank;
    };
    // The expected values follow from whole divisions: stage is id / 100000, level is id / 100 and
    // rank is the remainder by 100. So 201300 gives 2, 2013 and 0. Level still contains the stage
    // number, and rank can reach 99. Division cuts toward zero, so a negative id gives three
    // negative parts.
    const Case cases[] = {
        {201300, 2, 2013, 0}, {100101, 1, 1001, 1}, {100399, 1, 1003, 99}, {0, 0, 0, 0}, {-100101, -1, -1001, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::GetStageId(c.id), c.stage) << c.id;
        EXPECT_EQ(Utils::GetLevel(c.id), c.level) << c.id;
        EXPECT_EQ(Utils::GetRank(c.id), c.rank) << c.id;
    }
}

TEST(RandomIndexListTest, HoldsEachIndexOnce) {
    // A fixed seed makes the shuffled order the same in each run.
    engine::Random::InitState(7);
    // Both bounds belong to the list, so equal bounds give one index, while a start above the end
    // gives none.
    EXPECT_EQ(Utils::GetRandomIndexList(0, 0), std::vector<int>{0});
    EXPECT_TRUE(Utils::GetRandomIndexList(5, 4).empty());
    std::vector<int> list = Utils::GetRandomIndexList(3, 5);
    // Only the contents are promised, not the order, so the list is sorted before it is compared.
    // A repeated or missing index would still show.
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{3, 4, 5}));
}

}  // namespace
