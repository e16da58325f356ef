// The shipped content set: every table loads cleanly and every cross-table reference holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "tests/data/ContentCheck.h"
#include "tests/data/TestAssets.h"

namespace {

// Runs the content checks on the shipped resources and on small folders with known faults. The
// shipped tests share one report, built once for the suite, while the fault tests point the
// resources root elsewhere and build their own. Expected problems are compared as whole lines, so
// rewording a message in the checker also means changing it here. Where a complete list is
// expected, both sides are sorted first, which leaves the order of reporting free.
std::string Join(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const std::string& line : lines) out << "\n  " << line;
    return out.str();
}

// Extra values in the list are allowed, so a new kind in the content does not break a coverage
// check. With {0, 1, 2} wanted, {2, 0, 5, 1} passes and {0, 2} does not.
bool HasAll(const std::vector<int>& present, std::initializer_list<int> wanted) {
    return std::all_of(wanted.begin(), wanted.end(),
                       [&](int value) { return std::find(present.begin(), present.end(), value) != present.end(); });
}

class ShippedContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        datatest::QuietLog quiet;
        // Built here rather than by a static initialiser, so the tables are read only when the
        // suite starts. The suite owns the report until TearDownTestSuite deletes it.
        report_ = new datatest::ContentReport(datatest::CheckContent());
    }
    static void TearDownTestSuite() {
        delete report_;
        report_ = nullptr;
    }
    // Valid only between SetUpTestSuite and TearDownTestSuite, since the pointer is dereferenced
    // without a check.
    static const datatest::ContentReport& Report() { return *report_; }

private:
    static datatest::ContentReport* report_;
};

// A static member that is not inline needs this one definition outside the class. It stays null
// until the suite is set up.
datatest::ContentReport* ShippedContentTest::report_ = nullptr;

TEST_F(ShippedContentTest, EveryReferenceHolds) {
    EXPECT_TRUE(Report().problems.empty()) << Report().problems.size() << " problem(s):" << Join(Report().problems);
}

TEST_F(ShippedContentTest, EveryTemplatesPictureAndEveryAtlasTheGameLoadsExists) {
    namespace fs = std::filesystem;
    // Nothing in this test sets the root, so tests that change it have to put it back for this
    // walk to see the shipped content.
    const fs::path root = engine::Resources::Root();
    std::vector<std::string> problems;
    int templates = 0;
    // A missing folder makes the directory iterator throw, which fails the test instead of
    // skipping that folder.
    for (const char* folder : {"UI/Panel", "UI/Item", "Prefabs", "Scenes"})
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            // The last argument turns exceptions off, so malformed text gives a discarded value
            // and the walk goes on.
            const nlohmann::json tmpl = nlohmann::json::parse(in, nullptr, false);
            ++templates;
            for (const std::string& missing : datatest::MissingPictures(tmpl))
                problems.push_back(entry.path().lexically_relative(root).generic_string() + ": \"" + missing + "\"");
        }
    // Loaded by name from code rather than from a template or table.
    for (const char* atlas : {"Atlas/WorldMapAtlas", "Atlas/ShopItemAtlas"})
        if (engine::Sprites::PictureFile(atlas).empty() || !engine::Resources::FindFile(atlas, {".json"}))
            problems.push_back(std::string(atlas) + ": no picture or no sidecar");
    // Guards against an empty walk: with no templates found the problem list would be empty too,
    // and the check below would pass without having looked at anything.
    EXPECT_GT(templates, 20);
    EXPECT_TRUE(problems.empty()) << "pictures drawn as labelled stand-ins:" << Join(problems);
}

TEST_F(ShippedContentTest, CoversEveryKindTheGamePlays) {
    const datatest::ContentReport& report = Report();
    EXPECT_GE(report.worldCount, 1);
    EXPECT_GE(report.stageCount, 2);
    for (int points : report.levelPointsPerStage) EXPECT_GE(points, 10);
    EXPECT_TRUE(HasAll(report.customerKinds, {0, 1, 2}));
    EXPECT_TRUE(HasAll(report.propKinds, {0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(HasAll(report.failureKinds, {0, 1, 2, 3}));
    EXPECT_TRUE(HasAll(report.modes, {0, 1}));
    // Goal value 0 is not asked for, unlike the value 0 of the lists above.
    EXPECT_TRUE(HasAll(report.goals, {1, 2, 3}));
    EXPECT_TRUE(HasAll(report.guideIds, {101, 102, 103, 104, 108, 109}));
}

TEST(ShippedTimelineTest, TheFirstLevelBringsThreeBurgerCustomersAtOneFiveAndAHalfAndTenPointFour) {
    const auto text = engine::Resources::LoadText("Settings/Stages/Json/Stage1/FormTimeline");
    // Fatal, because the next line dereferences the text.
    ASSERT_TRUE(text);
    const auto rows = nlohmann::json::parse(*text)["DataList"];
    const auto first = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r["LevelId"] == 100101; });
    // Stops the test before an end iterator is dereferenced when the level has no row.
    ASSERT_NE(first, rows.end());
    std::vector<double> arrivals;
    double clock = 0;
    for (const auto& node : (*first)["TimeNodeDataList"]) {
        // A node's Time is the wait since the node before it, so arrivals are the running sum:
        // waits of 1.0, 4.5 and 4.9 give 1.0, 5.5 and 10.4.
        clock += node["Time"].get<double>();
        // Rounding to tenths removes the floating point error a sum can gather, which makes the
        // exact comparison of doubles below possible.
        arrivals.push_back(std::round(clock * 10) / 10);
        // The whole array is compared, so a second food in a node fails as well.
        EXPECT_EQ(node["FoodIdList"], nlohmann::json::array({1101})) << "a burger";
    }
    EXPECT_EQ(arrivals, (std::vector<double>{1.0, 5.5, 10.4}));
}

TEST(ContentCheckTest, NamesTheTableAndRowOfABrokenReference) {
    datatest::QuietLog quiet;
    datatest::ScopedAssetsRoot root("brokencontent");
    const datatest::ContentReport report = datatest::CheckContent();
    // Looks for the complete line. Further problems in the report are not an error here, so the
    // fixture folder may hold more faults than are asserted.
    const auto has = [&](const std::string& text) {
        return std::find(report.problems.begin(), report.problems.end(), text) != report.problems.end();
    };
    EXPECT_TRUE(has("FormWorld row Id 1: stage 9 is no FormStage row")) << Join(report.problems);
    EXPECT_TRUE(has("FormDaily row Id 0: RewardIdList 99 is no FormReward row")) << Join(report.problems);
    // Tables kept per stage carry the stage folder in their name, and nodes are numbered from 0.
    EXPECT_TRUE(has("Stage1/FormTimeline row LevelId 100101 node 0: food 1199 is no FormFood row"))
        << Join(report.problems);
    // A table that fails to load becomes a problem line of its own, and the other tables are still
    // checked.
    EXPECT_TRUE(has("Settings/Common/Json/FormShop: the table does not load")) << Join(report.problems);
    EXPECT_TRUE(has("FormReward row Id 1: PropPath \"p\" names no UI/Item template")) << Join(report.problems);
    // The old numbering (1 none, 2-4 the conditions) would show most levels as all-happy.
    EXPECT_TRUE(has("FormFailureConditions row Id 1: must be the AllHappy condition (TargetType 1)"))
        << Join(report.problems);
    EXPECT_TRUE(has("FormFailureConditions row Id 3: must be the NoBurn condition (TargetType 3)"))
        << Join(report.problems);
    // The upgrade window of this folder has no cards, and the stage no atlas with the item's picture.
    EXPECT_TRUE(has("Stage1/FormUpgrade: 1 items to show, but the upgrade window has 0 cards"))
        << Join(report.problems);
    EXPECT_TRUE(has("Stage1/FormUpgrade row Id 10101: ImgPath \"Gone_1\" is no picture of z")) << Join(report.problems);
}

}  // namespace

namespace {

// Takes its argument by value, so the caller's list keeps its order.
std::vector<std::string> Sorted(std::vector<std::string> lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST(ArtCheckTest, NamesEachMissingPictureOfATemplateOnce) {
    datatest::QuietLog quiet;
    datatest::ScopedAssetsRoot root("art");
    // Drops what was cached under an earlier root, which could otherwise answer for pictures of
    // this folder.
    engine::Sprites::ClearCache();
    const auto tmpl = nlohmann::json::parse(R"({
        "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Stage1/Ok"}],
        "children": [
            {"components": [{"type": "SpriteRenderer", "sprite": "Sprites/Stage1/Gone"}]},
            {"children": [{"components": [
                {"type": "Image", "sprite": "Sprites/Stage1/Gone"},
                {"type": "Image", "sprite": "Atlas/Sheet#coin"},
                {"type": "Image", "sprite": "Atlas/None#coin"},
                {"type": "Image", "sprite": ""},
                {"type": "Image", "sprite": null},
                {"type": "Text", "text": "Sprites/Stage1/Gone"}]}]}]})");
    // Gone is used in a child and again in a grandchild but appears once, at its first place. A
    // missing atlas is reported with its #coin part. Empty and null sprites are no problem, and a
    // picture name in a "text" field is not a reference.
    EXPECT_EQ(datatest::MissingPictures(tmpl), (std::vector<std::string>{"Sprites/Stage1/Gone", "Atlas/None#coin"}));
}

TEST(ArtCheckTest, EveryVendoredPictureIsListedWithItsSource) {
    datatest::ScopedAssetsRoot root("art");
    const std::string list = "LICENSES/ATTRIBUTION.tsv";
    // An unlisted picture is found from the folder side and so has no line number, while the
    // faults of rows name their line in the list.
    EXPECT_EQ(Sorted(datatest::CheckArtAttribution()),
              Sorted({list + ": Sprites/Stage1/Stray.png is not listed",
                      list + " line 4: Sprites/Stage1/Gone.png does not exist",
                      list + " line 5: set \"clipart\" is neither twemoji, game-icons nor drawn",
                      list + " line 6: version \"-\" names no package version",
                      list + " line 7: expected a file, a set, an icon and a version"}));
}

}  // namespace

namespace {

TEST(AudioCreditsTest, EveryClipHasACreditsLineAndEveryLineAClip) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "kettlemoor-audio-credits";
    // Clears what an interrupted earlier run may have left, because a leftover clip would add
    // problem lines.
    fs::remove_all(dir);
    fs::create_directories(dir / "Audio" / "LICENSES");
    // Each temporary stream closes at the end of its statement, so the files are complete before
    // the check reads them.
    for (const char* clip : {"ding.ogg", "stray.ogg", "twice.ogg"}) std::ofstream(dir / "Audio" / clip) << "x";
    // The file name without .txt is what the licence column has to say.
    std::ofstream(dir / "Audio" / "LICENSES" / "CC0-1.0.txt") << "text";
    std::ofstream(dir / "Audio" / "CREDITS.md") << "# Sound credits\n\n"
                                                   "| clip | source | licence | changes |\n"
                                                   "|---|---|---|---|\n"
                                                   "| ding.ogg | generator, seed 1 | CC0-1.0 | none |\n"
                                                   "| gone.ogg | generator, seed 2 | CC0-1.0 | none |\n"
                                                   "| twice.ogg | a set | GPL-9 | none |\n"
                                                   "| twice.ogg | a set | CC0-1.0 | none |\n"
                                                   "| odd.ogg | | CC0-1.0 |\n";
    const fs::path previous = engine::Resources::Root();
    engine::Resources::SetRoot(dir);
    const std::string list = "Audio/CREDITS.md";
    EXPECT_EQ(Sorted(datatest::CheckAudioCredits()),
              Sorted({list + " line 6: gone.ogg does not exist",
                      list + " line 7: licence GPL-9 has no text in Audio/LICENSES/",
                      list + " line 8: twice.ogg is listed twice",
                      list + " line 9: expected a clip, a source, a licence and the changes",
                      list + ": stray.ogg has no credits line"}));
    // The expectation above is not fatal, so the root is restored even when it fails.
    engine::Resources::SetRoot(previous);
    fs::remove_all(dir);
}

}  // namespace
