// Deeply nested tables and save texts: read at 512 levels of arrays and objects, refused at 513 with a
// line naming the file or save key (a save text is kept aside as any unreadable one), never a crash.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "data/config/Utils.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/CurrencyLocalData.h"
#include "data/save/LocalData.h"
#include "data/tables/FormWorld.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "tests/data/TestAssets.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Prefs;

namespace {

// Feeds tables, the global configuration and save texts with JSON nested just below, at and just
// above the limit, and once far beyond it. Arrays makes the nested part, and each reader wraps it
// in its own object or list, taking those levels off so that the total depth is exact. The fixture
// gives the tests an empty resources root to write into and captures the log, from which Errors
// gathers the lines to compare.
std::string Arrays(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

// Ends before the position, so a test can match any byte or append the one it expects.
const std::string kRefusal = "nested deeper than 512 levels at byte ";

class DeepDataTest : public ::testing::Test {
protected:
    DeepDataTest() {
        folder = std::filesystem::temp_directory_path() / ("km-deepdata-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Tables are looked up below this folder from here on. It has just been emptied, so files
        // from an earlier run cannot be read by mistake.
        engine::Resources::SetRoot(folder);
        Kettlemoor::CommonFormManager::Init();
    }
    ~DeepDataTest() override {
        // Goes back to the assets folder fixed at build time, not to whatever root was set before
        // the test.
        engine::Resources::SetRoot(KETTLEMOOR_ASSETS_DIR);
        std::filesystem::remove_all(folder);
    }
    void Write(const std::string& path, const std::string& text) {
        // The path comes without extension, as the loaders take it. The temporary stream closes at
        // the end of the statement, so the text is on disk before it is read.
        std::ofstream(folder / (path + ".json"), std::ios::binary) << text;
    }
    std::string Errors() const {
        std::string all;
        for (const auto& line : log.Lines())
            if (line.level == LogLevel::Error) all += line.text + "\n";
        return all;
    }

    // Members are built in this order and destroyed in reverse, after the destructor's body. The
    // engine therefore exists before the body sets the root, and the log capture ends before the
    // engine goes.
    datatest::QuietLog quiet;
    std::filesystem::path folder;
    engine::Engine engine;
    LogCapture log;
};

TEST_F(DeepDataTest, TablesAndSaveTextsTake512LevelsAndRefuse513) {
    struct Reader {
        const char* name;
        std::function<bool(int depth, const std::string& tag)> read;  // true: the value was read
        // Matched as a part of the error lines, after the tag has replaced the % sign.
        std::string refusal;                                          // % is the tag
        std::function<void(const std::string& tag, int depth)> alsoOnRefusal;
    };
    const std::string coins = R"({"Coin":12,"Deep":)";
    // Opens a list and an object, two levels, so this reader adds depth - 2 arrays where the
    // others add depth - 1. For 512 that is 2 + 510 against 1 + 511.
    const std::string items = R"([{"TargetId":3,"Deep":)";
    const Reader readers[] = {
        {"table",
         [this](int depth, const std::string& tag) {
             // The table has no use for the member Deep, yet its nesting counts because the whole
             // text is parsed.
             Write(tag, R"({"DataList":[],"Deep":)" + Arrays(depth - 1) + "}");
             return Utils::LoadFormData<FormWorld>(tag) != nullptr;
         },
         "Malformed configuration text %: " + kRefusal,
         {}},
        {"global configuration",
         [this](int depth, const std::string& tag) {
             Write(tag, R"({"Deep":)" + Arrays(depth - 1) + "}");
             return Utils::LoadGlobalConfig(tag) != nullptr;
         },
         "Malformed configuration text %: " + kRefusal,
         {}},
        {"save record",
         [&](int depth, const std::string&) {
             Prefs::SetString(CurrencyLocalData::Key, coins + Arrays(depth - 1) + "}");
             // The 12 can only come from the text just stored, so a refused record shows as a
             // different amount.
             return CurrencyLocalData::LoadLocalData()->Coin() == 12;
         },
         "Save text under \"currency_localdata\" cannot be read (" + kRefusal,
         [&](const std::string&, int depth) {
             // The refused text must be kept unchanged under the key with .corrupt added.
             EXPECT_EQ(Prefs::GetString("currency_localdata.corrupt"), coins + Arrays(depth - 1) + "}");
         }},
        {"save list",
         [&](int depth, const std::string&) {
             Prefs::SetString("upgrade_item_key", items + Arrays(depth - 2) + "}]");
             LocalData data;
             data.LoadUpgradeItemList();
             return data.GetUpgradeItemList().size() == 1;
         },
         "Save text under \"upgrade_item_key\" cannot be read (" + kRefusal,
         [&](const std::string&, int depth) {
             EXPECT_EQ(Prefs::GetString("upgrade_item_key.corrupt"), items + Arrays(depth - 2) + "}]");
         }},
    };
    for (const Reader& reader : readers) {
        for (const int depth : {511, 512, 513}) {
            // Names the depth and the reader's index, such as Deep513_0, so no two cases share a
            // file and a refusal can be tied to its own.
            const std::string tag = "Deep" + std::to_string(depth) + "_" + std::to_string(&reader - readers);
            SCOPED_TRACE(std::string(reader.name) + " at depth " + std::to_string(depth));
            log.Clear();
            const bool read = reader.read(depth, tag);
            const std::string errors = Errors();
            // The limit comes from the engine, but the depths above and the refusal text spell out
            // 512. All three have to change together.
            if (depth <= engine::Json::MaxDepth) {
                EXPECT_TRUE(read) << errors;
                // At or below the limit even a logged error without a failed read is a failure.
                EXPECT_EQ(errors, "");
            } else {
                std::string expected = reader.refusal;
                if (const size_t at = expected.find('%'); at != std::string::npos) expected.replace(at, 1, tag);
                EXPECT_FALSE(read);
                EXPECT_NE(errors.find(expected), std::string::npos) << errors;
                if (reader.alsoOnRefusal) reader.alsoOnRefusal(tag, depth);
            }
        }
    }
}

TEST_F(DeepDataTest, TableNestedAHundredThousandDeepIsRefusedWithoutACrash) {
    Write("FormWorld", R"({"DataList":)" + Arrays(100000) + "}");
    EXPECT_EQ(Utils::LoadFormData<FormWorld>("FormWorld"), nullptr);
    // The 12 characters before the arrays open level 1. The next 511 brackets reach level 512 at
    // byte 523, so the bracket at byte 524, counted from 1, is the first one too deep. Parsing
    // stops there and never reaches the remaining levels.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Malformed configuration text FormWorld: " + kRefusal + "524"))
        << Errors();
}

}  // namespace
