// The real program on a scratch copy of the shipped assets with one file nested far too deep: it
// names the file in an error line and runs its frames to a clean exit instead of overflowing the stack.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Builds JSON nested tens of thousands of levels deep, puts it in place of one file in a scratch
// copy of the assets, and runs the built program on that copy through a shell. The program's
// combined output, its exit status and the log in its data folder are then checked. Each case gets
// a fresh copy, so one broken file cannot affect the other case.
std::string Repeat(const std::string& piece, int times) {
    std::string out;
    out.reserve(piece.size() * static_cast<size_t>(times));
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

TEST(DeepJson, HeadlessRunNamesTheFileAndExitsCleanly) {
    struct Case {
        const char* file;
        std::string text;
        const char* line;
    };
    // In the first text the object is level 1 and takes 12 bytes before the brackets, so the 512th
    // bracket opens level 513 and is byte 524. In the second, each repeat adds two levels, an
    // object and an array.
    const Case cases[] = {
        {"Settings/Common/Json/FormLanguage.json", R"({"DataList":)" + Repeat("[", 100000) + Repeat("]", 100000) + "}",
         "[error] Malformed configuration text Settings/Common/Json/FormLanguage: nested deeper than 512 levels at "
         "byte 524"},
        {"UI/Panel/UILoginPanel.json",
         Repeat(R"({"name":"UILoginPanel","children":[)", 29999) + R"({"name":"Last"})" + Repeat("]}", 29999),
         "[error] Template \"UI/Panel/UILoginPanel\": nested deeper than 512 levels at byte "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path dir = fs::temp_directory_path() / ("kettlemoor-play-deep-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::copy(KETTLEMOOR_ASSETS_DIR, dir / "assets", fs::copy_options::recursive);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the program starts.
        std::ofstream(dir / "assets" / c.file, std::ios::binary | std::ios::trunc) << c.text;

        const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(KETTLEMOOR_BINARY_DIR) +
                                "/kettlemoor --headless --frames 30 --assets " + (dir / "assets").string() +
                                " --data-dir " + (dir / "data").string() + " 2>&1";
        std::string output;
        FILE* pipe = popen(cmd.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char buffer[4096];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
        // The pipe has been read to its end, so the program cannot be stuck writing to it while
        // pclose waits.
        const int status = pclose(pipe);

        ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        // The shell may report a crash as a status above 128 instead of dying by the signal
        // itself; this check catches that form.
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_NE(output.find(c.line), std::string::npos) << output.substr(0, 4000);
        EXPECT_NE(output.find("Kettlemoor stopping"), std::string::npos);
        std::ifstream log(dir / "data" / "kettlemoor.log");
        std::stringstream logText;
        logText << log.rdbuf();
        // Skips the 8 characters of "[error] ", so the log is searched for the message alone.
        EXPECT_NE(logText.str().find(std::string(c.line).substr(8)), std::string::npos) << "the log keeps the line";
        fs::remove_all(dir);
    }
}

}  // namespace
