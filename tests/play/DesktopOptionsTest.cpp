// The kettlemoor executable's option and display checks, run as a player would start it: exit codes,
// what stderr says, and that a refused start touches no data folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the built game through a shell with a chosen environment and options, and judges it by its
// exit code and stderr. Start does the running and fills a GameRun; a Scratch folder holds the
// stderr text and whatever the run writes. Two parameterised suites cover refused starts, which
// exit with 2, and allowed ones, which exit with 0. The remaining tests run the tool scenes and
// the screenshot option, where a picture that cannot be saved gives exit code 1.
struct GameRun {
    int exitCode = -1;
    std::string err;
};

/// A scratch folder for one test, removed afterwards.
class Scratch {
public:
    // The process id keeps test processes running at the same time apart, and anything left under
    // the same name is cleared first.
    explicit Scratch(const std::string& name)
        : root_(fs::temp_directory_path() / ("kettlemoor-options-" + name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    ~Scratch() {
        // The overload with an error code reports a failed removal without throwing, which a
        // destructor must not do.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path operator/(const std::string& name) const { return root_ / name; }

private:
    fs::path root_;
};

/// Starts the game with `env` in front (e.g. "env -u DISPLAY"), audio always silent; stderr is kept.
GameRun Start(const std::string& env, const std::string& args, const Scratch& scratch) {
    const fs::path errFile = scratch / "stderr.txt";
    // env has to begin with the env command: the audio setting after it is then one more
    // assignment for that command. The shell splits args at spaces, so one string can carry
    // several options.
    const std::string cmd = env + " SDL_AUDIODRIVER=dummy " + std::string(KETTLEMOOR_BINARY_DIR) + "/kettlemoor " +
                            args + " >/dev/null 2>" + errFile.string() + " </dev/null";
    GameRun run;
    const int status = std::system(cmd.c_str());
    // A run ended by a signal has no exit code and gives -1, which matches none of the expected
    // codes.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    std::stringstream text;
    text << in.rdbuf();
    run.err = text.str();
    return run;
}

// A run with its own video driver, chosen on purpose as tests and screenshots do.
const char* const kDummyVideo = "env SDL_VIDEODRIVER=dummy";
// No display at all, and no driver chosen.
const char* const kNoDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";

struct Refused {
    const char* name;
    const char* env;
    const char* args;  // the data folder is added
    // A piece of the expected stderr text, not the whole of it.
    const char* says;
};

// GoogleTest finds this by argument type and uses it to show the parameter by name in its output.
void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }

class RefusedStartTest : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedStartTest, ExitsTwoBeforeStarting) {
    const Refused& c = GetParam();
    Scratch scratch(c.name);
    // This is just a path: Scratch makes the root folder but not this one, so if it exists
    // afterwards the program made it.
    const fs::path data = scratch / "data";
    // The frame limit lets a start that is wrongly accepted end by itself instead of hanging the
    // test.
    const GameRun run = Start(c.env, std::string(c.args) + " --frames 2 --data-dir " + data.string(), scratch);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(data)) << "a refused start makes no data folder";
}

// 4097 is one past the limit, tried on each side alone so that both width and height are checked.
// In the last case the added --frames follows --scene directly, so no scene name is given. The
// names become part of the test names, which allow no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Options, RefusedStartTest,
    ::testing::Values(
        Refused{"NoDisplay", kNoDisplay, "", "kettlemoor: no display; use --headless"},
        Refused{"HeadlessScreenshot", kDummyVideo, "--headless --screenshot shot.png", "--screenshot needs a window"},
        Refused{"HugeSize", kDummyVideo, "--size 16000x16000", "--size is at most 4096x4096, got \"16000x16000\""},
        Refused{"WideSize", kDummyVideo, "--size 4097x100", "--size is at most 4096x4096"},
        Refused{"TallSize", kDummyVideo, "--size 100x4097", "--size is at most 4096x4096"},
        Refused{"SceneWithoutDebug", kDummyVideo, "--headless --scene StageEditor", "--scene needs --debug"},
        Refused{"SceneWithoutName", kDummyVideo, "--debug --headless --scene", "--scene needs a scene name"}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

TEST(DesktopScene, ARefusedSceneShowsTheUsage) {
    Scratch scratch("scene-usage");
    // --debug is left out, which is what gets this scene refused.
    const GameRun run = Start(kDummyVideo, "--headless --scene SampleGrid --frames 2", scratch);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("Usage: kettlemoor"), std::string::npos) << run.err;
}

TEST(DesktopScene, EveryToolSceneRunsSixtyFramesWithoutAnErrorLine) {
    for (const char* scene :
         {"StageEditor", "SampleGrid", "SampleWalkers", "SampleTabs", "SamplePositions", "SampleSkeleton"}) {
        // A folder for each scene, so no scene starts from data saved by the one before.
        Scratch scratch(std::string("scene-") + scene);
        const GameRun run = Start(kDummyVideo,
                                  std::string("--debug --headless --frames 60 --scene ") + scene + " --data-dir " +
                                      (scratch / "data").string(),
                                  scratch);
        EXPECT_EQ(run.exitCode, 0) << scene << "\n" << run.err;
        // An error line need not change the exit code, so stderr is searched as well.
        EXPECT_EQ(run.err.find("[error]"), std::string::npos) << scene << "\n" << run.err;
    }
}

struct Allowed {
    const char* name;
    const char* env;
    const char* args;
};

void PrintTo(const Allowed& c, std::ostream* os) { *os << c.name; }

class AllowedStartTest : public ::testing::TestWithParam<Allowed> {};

TEST_P(AllowedStartTest, RunsItsFramesAndExitsZero) {
    const Allowed& c = GetParam();
    Scratch scratch(c.name);
    const GameRun run =
        Start(c.env, std::string(c.args) + " --frames 2 --data-dir " + (scratch / "data").string(), scratch);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Looks for the refusal text itself, since two of the cases open a window with no display set
    // and rely on the chosen video driver.
    EXPECT_EQ(run.err.find("no display"), std::string::npos) << run.err;
}

// The size of 4096x4096 is the largest accepted, the other side of the 4097 cases above.
INSTANTIATE_TEST_SUITE_P(
    Options, AllowedStartTest,
    ::testing::Values(Allowed{"HeadlessWithoutDisplay", kNoDisplay, "--headless"},
                      Allowed{"OffscreenChosenWithoutDisplay",
                              "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen", "--size 270x480"},
                      Allowed{"DummyChosenWithoutDisplay", "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy",
                              "--size 270x480"},
                      Allowed{"LargestSize", kDummyVideo, "--headless --size 4096x4096"}),
    [](const ::testing::TestParamInfo<Allowed>& info) { return std::string(info.param.name); });

TEST(DesktopScreenshot, AnUnwritablePathIsAnErrorAndExitsOne) {
    Scratch scratch("unwritable");
    // A regular file, so that a path below it cannot be created.
    std::ofstream(scratch / "file") << "not a folder";
    // Three ways to fail: the parent folder is missing, the parent is a regular file, and the
    // target is itself a folder, since joining an empty name leaves the root with a trailing
    // slash.
    for (const fs::path& target : {scratch / "missing/shot.png", scratch / "file/shot.png", scratch / ""}) {
        const GameRun run = Start(
            kDummyVideo,
            "--frames 2 --size 100x100 --screenshot " + target.string() + " --data-dir " + (scratch / "data").string(),
            scratch);
        // The options are valid here, so the code is 1 and not the 2 of a refused start.
        EXPECT_EQ(run.exitCode, 1) << target << "\n" << run.err;
        EXPECT_NE(run.err.find("[error] Screenshot not saved to " + target.string()), std::string::npos)
            << target << "\n"
            << run.err;
    }
    // The same run with a writable path saves it and succeeds.
    const fs::path good = scratch / "shot.png";
    // Differs from the failing runs in the target alone, which shows that the path caused their
    // exit code.
    const GameRun run =
        Start(kDummyVideo,
              "--frames 2 --size 100x100 --screenshot " + good.string() + " --data-dir " + (scratch / "data").string(),
              scratch);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::exists(good));
}

}  // namespace
