/*
 * Checks where a log line goes: into each live LogCapture, to standard error with a level prefix,
 * and into a log file with a time stamp. The echo switch and the log file are static settings of
 * Log, so the fixture silences the echo before a test and resets both afterwards. A capture sees
 * the lines written during its own lifetime, independently of the echo.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }
    // The settings outlive a test and would leak into the next one. An empty path ends logging to
    // the file.
    void TearDown() override {
        Log::SetEcho(true);
        Log::SetFile({});
    }
};

// The process id keeps test processes running side by side apart, and the counter keeps calls
// within one process apart. This builds a name and creates no file.
std::filesystem::path TempLogFile() {
    static int counter = 0;
    return std::filesystem::temp_directory_path() /
           ("kettlemoor-test-" + std::to_string(getpid()) + "-log-" + std::to_string(++counter) + ".log");
}

// Binary mode returns the bytes unchanged. A file that cannot be opened yields an empty string,
// which then fails the caller's comparison.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(LogTest, CaptureKeepsExactTextsAndLevels) {
    LogCapture capture;
    Log::Info("Loading level 3");
    Log::Warning("顾客等待太久");
    Log::Error("Missing template: Prefabs/UI/Shop");
    Log::Write(LogLevel::Warning, "second warning");

    ASSERT_EQ(capture.Lines().size(), 4u);
    EXPECT_EQ(capture.Lines()[1].level, LogLevel::Warning);
    EXPECT_EQ(capture.Lines()[1].text, "顾客等待太久");  // UTF-8 passes through byte for byte

    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Loading level 3"));
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "Loading level"));     // exact match only
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "Loading level 3"));  // level must match too
    EXPECT_TRUE(capture.ContainsSubstring(LogLevel::Error, "Prefabs/UI"));
    EXPECT_FALSE(capture.ContainsSubstring(LogLevel::Warning, "Prefabs/UI"));
    EXPECT_EQ(capture.Count(LogLevel::Info), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);

    capture.Clear();
    EXPECT_TRUE(capture.Lines().empty());
    Log::Info("after clear");
    EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST_F(LogTest, NestedCapturesEachSeeEveryLineOfTheirLifetime) {
    LogCapture outer;
    Log::Info("before");
    {
        // Starts after "before" was written and ends ahead of "after", so it holds one line where
        // outer holds three.
        LogCapture inner;
        Log::Info("during");
        EXPECT_FALSE(inner.Contains(LogLevel::Info, "before"));
        EXPECT_TRUE(inner.Contains(LogLevel::Info, "during"));
    }
    Log::Info("after");
    ASSERT_EQ(outer.Lines().size(), 3u);
    EXPECT_EQ(outer.Lines()[2].text, "after");
}

TEST_F(LogTest, EchoesToStderrWithLevelPrefixUnlessSilenced) {
    Log::SetEcho(true);
    LogCapture capture;  // a live capture must not swallow the echo
    ::testing::internal::CaptureStderr();
    Log::Info("one");
    Log::Warning("two");
    Log::Error("三");
    // Switched off while standard error is still being collected, so "silent" has to be missing
    // from the collected text and yet present in the capture.
    Log::SetEcho(false);
    Log::Error("silent");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[info] one\n[warning] two\n[error] 三\n");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "silent"));
}

/// The file's lines with their time prefix checked and taken off.
std::vector<std::string> UntimedLines(const std::string& text) {
    static const std::regex stamp(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} (.*)$)");
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        // A line without a valid stamp is marked instead of dropped, so the comparison in the test
        // fails and shows the offending text.
        lines.push_back(std::regex_match(line, match, stamp) ? match[1].str() : "untimed: " + line);
    }
    return lines;
}

TEST_F(LogTest, FileLinesAreTimedWrittenThroughAndThePreviousRunIsKeptOnce) {
    const auto path = TempLogFile();
    auto previous = path;
    // The suffix is appended to the whole file name, giving "name.log.1" rather than replacing the
    // extension.
    previous += ".1";
    { std::ofstream(previous) << "two runs ago\n"; }
    { std::ofstream(path) << "earlier run\n"; }

    // Opening the log moves the existing file to the ".1" name, overwriting what was there, so
    // both files are prepared beforehand with different texts.
    Log::SetFile(path);
    EXPECT_EQ(ReadAll(previous), "earlier run\n") << "the last run is kept, the one before it goes";
    Log::Info("hello");
    Log::Warning("失败");
    // Every line is in the file as soon as it is written, not only errors or at close.
    EXPECT_EQ(UntimedLines(ReadAll(path)), (std::vector<std::string>{"[info] hello", "[warning] 失败"}));
    Log::SetFile({});
    Log::Info("not in the file");
    EXPECT_EQ(UntimedLines(ReadAll(path)).size(), 2u);

    // Setting the same path again rotates once more: the two lines written above move to ".1" and
    // the log starts empty.
    Log::SetFile(path);  // the next run
    Log::Error("second run");
    EXPECT_EQ(UntimedLines(ReadAll(previous)), (std::vector<std::string>{"[info] hello", "[warning] 失败"}));
    EXPECT_EQ(UntimedLines(ReadAll(path)), (std::vector<std::string>{"[error] second run"}));
    // Ends file logging before the files are deleted.
    Log::SetFile({});
    std::filesystem::remove(path);
    std::filesystem::remove(previous);
}

TEST_F(LogTest, UnopenableFileIsAnError) {
    LogCapture capture;
    // The temporary name serves as a folder here and was not created, so opening a file beneath it
    // fails. Logging to the capture has to carry on regardless.
    Log::SetFile(TempLogFile() / "no-such-folder" / "kettlemoor.log");
    EXPECT_TRUE(capture.ContainsSubstring(LogLevel::Error, "cannot open log file"));
    Log::Info("still fine");
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "still fine"));
}

}  // namespace
}  // namespace engine
