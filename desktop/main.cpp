// The desktop executable: parses options, starts the engine, loads the start scene, runs the frame loop.
#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "app/analytics/BuildConfig.h"
#include "desktop/Options.h"
#include "desktop/SdlPlatform.h"
#include "desktop/Startup.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/DesktopHost.h"
#include "engine/input/Input.h"

namespace {

std::atomic<bool> interrupted{false};

void OnSignal(int) { interrupted = true; }

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto parsed = desktop::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) {
        std::cerr << "kettlemoor: " << error << "\n" << desktop::UsageText();
        return 2;
    }
    const desktop::Options& options = *parsed;
    if (options.help) {
        std::cout << desktop::UsageText();
        return 0;
    }
    if (options.version) {
        std::cout << "kettlemoor " << engine::Application::version() << "\n";
        return 0;
    }
    if (!options.headless && !desktop::SdlPlatform::DisplayAvailable()) {
        std::cerr << "kettlemoor: no display; use --headless\n";
        return 2;
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // A closed terminal stops the game like a kill: cleanly, with the saves committed.
    std::signal(SIGHUP, OnSignal);

    // Before anything is opened in it: the folder must be usable and this game's alone.
    const std::optional<desktop::DataFolderClaim> dataFolder = desktop::ClaimDataFolder(options.dataDir);
    if (!dataFolder) return 1;
    engine::Engine::Options engineOptions;
    engineOptions.dataDir = dataFolder->folder.string();
    engineOptions.logToFile = true;
    if (!options.assetsDir.empty()) engine::Resources::SetRoot(options.assetsDir);
    engine::Engine engine(engineOptions);
    engine::Screen::SetResolution(options.width, options.height);
    engine::Log::Info("Kettlemoor " + engine::Application::version() + " starting");
    // Stands in for the phone's host: advertisements, splash and analytics.
    engine::DesktopHost host(options.host);
    if (!options.headless) engine::Audio::UseSdlBackend();
    // One shared asset, held for the run: --debug reaches every holder, the start scene's bridge included.
    const std::shared_ptr<BuildConfig> buildConfig = BuildConfig::Load();
    if (buildConfig && options.debug) buildConfig->DebugMode = true;
    const std::string firstScene = options.scene.empty() ? "StartScene" : options.scene;
    if (!engine::SceneManager::LoadScene(firstScene)) {
        engine::Log::Error(options.scene.empty()
                               ? std::string("The start scene could not be loaded; check the assets folder")
                               : "The scene \"" + firstScene + "\" could not be loaded; check its name");
        return 1;
    }
    desktop::WarnIfProgressNotKept(engine, dataFolder->folder);

    desktop::SdlPlatform platform;
    desktop::SdlPlatform::Settings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.headless = options.headless;
    settings.screenshot = options.screenshot;
    settings.frames = options.frames;
    if (!platform.Open(engine, settings)) return 1;

    // An open-ended run keeps real time; a run of N frames goes as fast as it can.
    using Clock = std::chrono::steady_clock;
    const bool paced = options.frames < 0;
    auto next = Clock::now();
    while (!interrupted && !engine::Application::quitRequested() && platform.PumpEvents()) {
        const int fps = engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate() : 60;
        const float dt = 1.0f / static_cast<float>(fps);
        engine.Tick(dt);
        if (!platform.EndFrame()) break;
        // Escape leaves like closing the window; the saves are written as the engine shuts down.
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) break;
        // Without a window nobody reads the message screen of a start that cannot go on.
        if (options.headless && !engine::Application::startFailure().empty()) break;
        if (paced) {
            next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dt));
            auto now = Clock::now();
            if (next > now)
                std::this_thread::sleep_until(next);
            else
                next = now;  // running late: don't try to catch up
        }
    }
    platform.Close();  // saves a screenshot still pending
    engine::Log::Info("Kettlemoor stopping");
    engine.Shutdown();
    const int code = desktop::FinishedRunExitCode(engine);
    return platform.screenshotFailed() ? 1 : code;
}
