// Whole-program runs of the kettlemoor executable.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Each test runs the built executable through a shell, waits for it to end and judges it by its
// exit code and its combined stdout and stderr, which RunGame brings back in this struct. Tests
// that look at files pass a folder of their own from TempDir as --data-dir and remove it at the
// end.
struct GameRun {
    int exitCode;
    std::string output;
};

GameRun RunGame(const std::string& args) {
    // No display here: SDL's dummy video driver draws into memory.
    const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(KETTLEMOOR_BINARY_DIR) +
                            "/kettlemoor " + args + " 2>&1";
    // The exit code starts at -1, which no test accepts, so a pipe that cannot be opened fails the
    // test instead of passing as a clean exit.
    GameRun run{-1, {}};
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    int status = pclose(pipe);
    // pclose returns a wait status, so an exit with 2 has to be unpacked to give 2. A game that
    // dies of a signal shows up as -1 or as the shell's 128 plus the signal (139 for SIGSEGV), and
    // no test accepts either.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::filesystem::path TempDir(const std::string& name) {
    // The process id keeps two test runs at the same time out of each other's folders.
    auto dir = std::filesystem::temp_directory_path() / ("kettlemoor-play-" + name + "-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id left. The folder is not created again here.
    std::filesystem::remove_all(dir);
    return dir;
}

TEST(Smoke, HelpAndVersion) {
    GameRun help = RunGame("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--frames N"), std::string::npos);
    GameRun version = RunGame("--version");
    EXPECT_EQ(version.exitCode, 0);
    // Found at position 0, so the output has to start with the name, not just contain it.
    EXPECT_EQ(version.output.rfind("kettlemoor ", 0), 0u);
}

TEST(Smoke, BadOptionsFailWithUsage) {
    for (const char* args : {"--frames", "--frames ten", "--size 12", "--bogus", "--ads=maybe"}) {
        GameRun run = RunGame(args);
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_NE(run.output.find("Usage:"), std::string::npos) << args;
    }
}

TEST(Smoke, HeadlessRunWritesLogInDataDir) {
    auto dir = TempDir("headless");
    GameRun run = RunGame("--headless --frames 30 --data-dir " + dir.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream log(dir / "kettlemoor.log");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("starting"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite"));
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    std::filesystem::remove_all(dir);
}

TEST(Smoke, ScreenshotOfStartScene) {
    auto dir = TempDir("shot");
    // TempDir returns a path that does not exist yet, and the screenshot is to go straight into
    // it.
    std::filesystem::create_directories(dir);
    const auto png = dir / "start.png";
    GameRun run = RunGame("--frames 3 --size 270x480 --screenshot " + png.string() + " --data-dir " + dir.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(std::filesystem::exists(png)) << run.output;
    EXPECT_GT(std::filesystem::file_size(png), 100u);
    std::filesystem::remove_all(dir);
}

TEST(Smoke, MissingAssetsFolderIsAnErrorNotACrash) {
    auto dir = TempDir("noassets");
    GameRun run =
        RunGame("--headless --frames 1 --assets " + (dir / "nowhere").string() + " --data-dir " + dir.string());
    // Code 1 is a failed start; code 2 is kept for options that cannot be read.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("start scene could not be loaded"), std::string::npos) << run.output;
    std::filesystem::remove_all(dir);
}

}  // namespace
