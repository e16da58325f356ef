// The localisation asset and the build configuration: read at 512 levels of arrays and objects,
// refused at 513 with a line naming the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/analytics/BuildConfig.h"
#include "app/localization/LocalizationAsset.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "tests/data/TestAssets.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

// Writes JSON files nested 511, 512 and 513 levels deep and loads each as a localisation asset and
// as a build configuration. DeepObject counts the outer object as level 1 and adds depth - 1
// arrays inside it. The resource root is global, so it points to a temporary folder during the
// test and is set back afterwards.
std::string DeepObject(int depth) {
    return R"({"DataList":[],"Deep":)" + std::string(static_cast<size_t>(depth - 1), '[') +
           std::string(static_cast<size_t>(depth - 1), ']') + "}";
}

TEST(DeepAppJson, LocalisationAndBuildConfigurationTake512LevelsAndRefuse513) {
    datatest::QuietLog quiet;
    const auto folder = std::filesystem::temp_directory_path() / ("km-deepapp-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::Resources::SetRoot(folder);
    engine::Engine engine;
    for (const int depth : {511, 512, 513}) {
        SCOPED_TRACE(depth);
        const std::string tag = "Deep" + std::to_string(depth);
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before Load reads it.
        std::ofstream(folder / (tag + "L.json")) << DeepObject(depth);
        std::ofstream(folder / (tag + "B.json")) << DeepObject(depth);
        LogCapture log;
        const bool accepted = depth <= engine::Json::MaxDepth;
        EXPECT_EQ(LocalizationAsset::Load(tag + "L") != nullptr, accepted);
        EXPECT_EQ(BuildConfig::Load(tag + "B") != nullptr, accepted);
        if (accepted) {
            EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        } else {
            // The text before the nested arrays is 22 bytes long. At depth 513 the 512th bracket
            // opens level 513, and 22 + 512 = 534.
            const std::string refusal = "nested deeper than 512 levels at byte 534";
            EXPECT_TRUE(log.Contains(LogLevel::Error, "Localisation asset " + tag + "L is malformed: " + refusal));
            EXPECT_TRUE(log.Contains(LogLevel::Error,
                                     "Build configuration " + tag + "B is malformed: BuildConfig: " + refusal));
        }
    }
    // Resets the root before the folder is deleted, so that later tests in this process do not
    // read from a removed path.
    engine::Resources::SetRoot(KETTLEMOOR_ASSETS_DIR);
    std::filesystem::remove_all(folder);
}

}  // namespace
