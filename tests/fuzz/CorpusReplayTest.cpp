// Every input the fuzzers kept (tests/fuzz/<target>/) read again through the same entry functions, so
// a reader that regresses on one of them fails here, under the sanitizers of the normal test run.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzEntries.h"

namespace {

std::filesystem::path CorpusOf(const std::string& target) {
    return std::filesystem::path(KETTLEMOOR_TEST_DATA).parent_path() / target;
}

class CorpusReplay : public ::testing::TestWithParam<const char*> {};

TEST_P(CorpusReplay, EveryKeptInputIsReadWithoutFault) {
    const fuzz::Target* target = fuzz::FindTarget(GetParam());
    ASSERT_NE(target, nullptr);
    const std::filesystem::path folder = CorpusOf(GetParam());
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << "no corpus in " << folder;
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto start = std::chrono::steady_clock::now();
        target->run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        // The fuzzers refuse anything over a second; far less here, unsanitised or not, is the norm.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, CorpusReplay,
                         ::testing::Values("save_record", "config_table", "template", "stage_layout", "host_message"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
