#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine {
namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }
    void TearDown() override {
        Log::SetEcho(true);
        Log::SetFile({});
    }
};

std::filesystem::path TempLogFile() {
    static int counter = 0;
    return std::filesystem::temp_directory_path() /
           ("kettlemoor-test-" + std::to_string(getpid()) + "-log-" + std::to_string(++counter) + ".log");
}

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
    Log::SetEcho(false);
    Log::Error("silent");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[info] one\n[warning] two\n[error] 三\n");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "silent"));
}

TEST_F(LogTest, FileGetsEveryLineAppendedUntilClosed) {
    const auto path = TempLogFile();
    { std::ofstream(path) << "earlier run\n"; }

    Log::SetFile(path);
    Log::Info("hello");
    Log::Error("失败");
    // Errors are flushed at once, so the file is complete before it is closed.
    EXPECT_EQ(ReadAll(path), "earlier run\n[info] hello\n[error] 失败\n");
    Log::Warning("last");
    Log::SetFile({});
    Log::Info("not in the file");
    EXPECT_EQ(ReadAll(path), "earlier run\n[info] hello\n[error] 失败\n[warning] last\n");
    std::filesystem::remove(path);
}

TEST_F(LogTest, UnopenableFileIsAnError) {
    LogCapture capture;
    Log::SetFile(TempLogFile() / "no-such-folder" / "kettlemoor.log");
    EXPECT_TRUE(capture.ContainsSubstring(LogLevel::Error, "cannot open log file"));
    Log::Info("still fine");
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "still fine"));
}

}  // namespace
}  // namespace engine
