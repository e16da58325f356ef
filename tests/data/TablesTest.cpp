// Tables with their own rules: the language table and the reward-box texts.
#include <gtest/gtest.h>

#include "data/config/Utils.h"
#include "data/tables/FormEndlessRewardBox.h"
#include "data/tables/FormLanguage.h"
#include "tests/data/TestAssets.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

// Members are built in the order written and destroyed in reverse: the echo is off and the root
// points at "loader" before the capture starts, and the capture ends before either is put back.
// Each test gets its own fixture object, so the log checks see that test's lines.
class TablesTest : public ::testing::Test {
protected:
    datatest::QuietLog quiet;
    datatest::ScopedAssetsRoot root{"loader"};
    LogCapture log;
};

// Rows 1 and 2 share a key. Lookup answers with the first row, while the later one stays reachable
// through DataList and is reported by its Id.
TEST_F(TablesTest, LanguageTurnsBackslashNIntoLineBreaks) {
    auto table = Utils::LoadFormData<FormLanguage>("FormLanguage");
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->FindData("key_two_lines", LocalesEnum::En), nullptr);
    EXPECT_EQ(*table->FindData("key_two_lines", LocalesEnum::En), "A\nB");
    EXPECT_EQ(*table->FindData("key_two_lines", LocalesEnum::RU), "В\nГ\n");
    // The duplicate is converted as well, and stays in the list.
    EXPECT_EQ(*table->DataList[1].EN, "later\n");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "已存在当前 Key：key_two_lines Id: 2"));
    // A lone backslash, or one before another letter, is kept.
    EXPECT_EQ(*table->FindData("key_plain", LocalesEnum::En), "back\\\\slash \\t");
    // An empty text is still a text: the lookup gives a pointer to "", not the nullptr of a
    // missing one.
    EXPECT_EQ(*table->FindData("key_plain", LocalesEnum::RU), "");
}

TEST_F(TablesTest, LanguageFontSizesAndFallbacks) {
    auto table = Utils::LoadFormData<FormLanguage>("FormLanguage");
    ASSERT_NE(table, nullptr);
    // Size and text lookups answer independently. For key_no_ru, En has a text but size -1, and RU
    // has no text but size 0, so a size says nothing about whether a text exists.
    EXPECT_EQ(table->FindLanguageFontSize("key_two_lines", LocalesEnum::En), 30);
    EXPECT_EQ(table->FindLanguageFontSize("key_two_lines", LocalesEnum::RU), 28);
    EXPECT_EQ(table->FindLanguageFontSize("key_no_ru", LocalesEnum::En), -1);
    EXPECT_EQ(table->FindLanguageFontSize("key_missing", LocalesEnum::En), -1);
    EXPECT_EQ(table->FindData("key_missing", LocalesEnum::En), nullptr);
    // This value is neither En nor RU. The key with sizes 30 and 28 answers -1 and nullptr for it
    // instead of falling back to another language.
    const auto otherLocale = static_cast<LocalesEnum>(2);
    EXPECT_EQ(table->FindLanguageFontSize("key_two_lines", otherLocale), -1);
    EXPECT_EQ(table->FindData("key_two_lines", otherLocale), nullptr);
}

TEST_F(TablesTest, LanguageRowWithoutATextIsReportedAndAnswersNothing) {
    auto table = Utils::LoadFormData<FormLanguage>("FormLanguage");
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "FormLanguage row Id 3 Key key_no_ru has no RU text"));
    EXPECT_EQ(*table->FindData("key_no_ru", LocalesEnum::En), "Only English");
    // The row stays usable in its other language, so a found key doesn't guarantee a text: check
    // the pointer before dereferencing it.
    EXPECT_EQ(table->FindData("key_no_ru", LocalesEnum::RU), nullptr);
    EXPECT_EQ(table->FindLanguageFontSize("key_no_ru", LocalesEnum::RU), 0);
}

TEST(BoxTextTest, ParsesFreeAndAdvertisementBoxes) {
    // Both parses append to this one list, so the single check at the end covers them together.
    std::vector<std::string> problems;
    auto free = EndlessRewardBoxInfo::Parse("0=101:FirstItem,102:SecondItem", problems);
    ASSERT_TRUE(free.has_value());
    EXPECT_TRUE(free->IsFree());
    EXPECT_EQ(free->RewardIdList, (std::vector<int>{101, 102}));
    EXPECT_EQ(*free->GetPrefabPath(102), "SecondItem");
    EXPECT_EQ(free->GetPrefabPath(103), nullptr);

    // A repeated id is listed once and keeps its first name, and the repeat isn't counted as a
    // problem.
    auto ad = EndlessRewardBoxInfo::Parse("1=101:FirstItem,101:OtherItem", problems);
    ASSERT_TRUE(ad.has_value());
    EXPECT_FALSE(ad->IsFree());
    EXPECT_EQ(ad->RewardIdList, std::vector<int>{101});
    EXPECT_EQ(*ad->GetPrefabPath(101), "FirstItem");
    EXPECT_EQ(ad->DicPrefabPath().size(), 1u);
    EXPECT_TRUE(problems.empty());
}

TEST(BoxTextTest, MalformedTextsAreRefusedOrTrimmedToTheirGoodItems) {
    struct Case {
        const char* text;
        // False means Parse gives no value at all; rewards are then not compared.
        bool usable;
        std::vector<int> rewards;
    };
    const Case cases[] = {
        {"101:Item", false, {}},               // no "="
        {"0=1:A=2:B", false, {}},              // two "="
        {"free=101:Item", false, {}},          // kind not an integer
        {"0=", false, {}},                     // no items
        {"0=101Item", false, {}},              // item without ":"
        {"0=abc:Item,102:Good", true, {102}},  // a bad id drops that item only
        {"0=101:,102:Good", true, {102}},      // an item without a name
        {"0=1:2:3,102:Good", true, {102}},     // too many ":"
        {" 2 = 106 : Ticket ", true, {106}},   // spaces around the parts
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        auto info = EndlessRewardBoxInfo::Parse(c.text, problems);
        EXPECT_EQ(info.has_value(), c.usable) << c.text;
        if (info) {
            EXPECT_EQ(info->RewardIdList, c.rewards) << c.text;
        }
        // Only the text with spaces may leave problems empty; trimmed texts are usable but must
        // still report what they dropped. Making a std::string compares characters, where two
        // const char pointers would compare addresses. A further faultless case has to be added to
        // this condition.
        const bool clean = std::string(c.text) == " 2 = 106 : Ticket ";
        EXPECT_EQ(problems.empty(), clean) << c.text;
    }
}

TEST_F(TablesTest, RewardBoxChainFollowsRowsAndBoxes) {
    auto table = Utils::LoadFormData<FormEndlessRewardBox>("FormEndlessRewardBox");
    ASSERT_NE(table, nullptr);
    // Row 1: boxes 1 and 3; its duplicate adds nothing; row 2: only box 3 is usable; row 3: box 4.
    ASSERT_EQ(table->RewardDataInfoList.size(), 4u);
    // Indexes run through the usable boxes of all rows without gaps: 0 and 1 are row 1's boxes 1
    // and 3, 2 is row 2's box 3, and 3 is row 3's box 4.
    EXPECT_TRUE(table->GetEndlessRewardBoxInfo(0)->IsFree());
    EXPECT_EQ(table->GetEndlessRewardBoxInfo(0)->RewardIdList, (std::vector<int>{101, 102}));
    EXPECT_FALSE(table->GetEndlessRewardBoxInfo(1)->IsFree());
    EXPECT_EQ(*table->GetEndlessRewardBoxInfo(1)->GetPrefabPath(101), "CoinItem");
    EXPECT_EQ(table->GetEndlessRewardBoxInfo(2)->RewardIdList, std::vector<int>{105});
    EXPECT_EQ(table->GetEndlessRewardBoxInfo(3)->RewardIdList, std::vector<int>{106});
    EXPECT_EQ(table->GetEndlessRewardBoxInfo(-1), nullptr);
    // With four boxes the last index is 3, so 4 is the first one past the end.
    EXPECT_EQ(table->GetEndlessRewardBoxInfo(4), nullptr);

    EXPECT_TRUE(log.Contains(LogLevel::Error, "已存在当前 Id：1"));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "FormEndlessRewardBox row Id 2 RewardBox_1_Info"));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "FormEndlessRewardBox row Id 2 RewardBox_2_Info"));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "FormEndlessRewardBox row Id 2 RewardBox_4_Info"));
    // Row 1 supplies two boxes and nothing is logged about its others, unlike the refused boxes of
    // row 2.
    EXPECT_FALSE(log.ContainsSubstring(LogLevel::Error, "row Id 1 RewardBox"));
}

}  // namespace
