#pragma once
// The desktop's window, input and presentation around the engine's frame loop.
//
//   desktop::SdlPlatform platform;
//   desktop::SdlPlatform::Settings s{options.width, options.height, options.headless, options.screenshot,
//                                   options.frames};
//   if (!platform.Open(engine, s)) return 1;
//   while (platform.PumpEvents()) {        // false once the window is closed
//       engine.Tick(dt);                   // draws at the Draw step
//       if (!platform.EndFrame()) break;   // false after the last of --frames N (screenshot saved)
//   }
//   platform.Close();                      // before engine.Shutdown(); saves a pending screenshot
//
// The window is sized like a phone in portrait (540×960 unless set). The mouse acts as finger 0, the
// wheel scrolls, keys are readable through engine::Input; the UI event system gets the left button as
// pointer 0 (down, moves while held, up) and the wheel as scrolls. Headless: no window, nothing drawn.

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/render/RenderBackend.h"

namespace engine {
class SdlWindow;
}

namespace desktop {

class SdlPlatform {
public:
    struct Settings {
        int width = 540;
        int height = 960;
        bool headless = false;
        /// Saved after the last frame when set (needs the window renderer).
        std::string screenshot;
        /// Frames to run; -1 runs until the window closes.
        int frames = -1;
        std::string title = "Kettlemoor";
        /// Force the software renderer (always used with SDL_VIDEODRIVER=offscreen).
        bool software = false;
    };

    SdlPlatform();
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    /// Opens the window (none when headless), sets the Screen size, hooks drawing into the engine's Draw
    /// step and makes the mouse act as finger 0. False (with an error line) when the window cannot open.
    bool Open(engine::Engine& engine, const Settings& settings);
    /// Hands the window's pending events to engine::Input (and the UI event system). False once quit.
    bool PumpEvents();
    /// After a Tick: counts the frame, saves the screenshot after the last one, shows the frame.
    /// False when the asked-for number of frames has been drawn.
    bool EndFrame();
    /// Unhooks from the engine and closes the window; saves the screenshot if it is still pending.
    void Close();

    /// Saves what the last frame drew.
    bool SaveScreenshot(const std::string& file);
    /// True when the asked-for screenshot could not be saved (the run should not end as a success).
    bool screenshotFailed() const { return screenshotFailed_; }
    /// False when no window can be seen: no X11 or Wayland display, and no SDL video driver chosen on
    /// purpose (SDL would quietly fall back to drawing into memory). Only meaningful on Linux and the BSDs.
    static bool DisplayAvailable();
    engine::RenderBackend* renderer() const { return backend_; }
    int framesDone() const { return frames_; }
    bool headless() const { return settings_.headless; }

private:
    Settings settings_;
    engine::Engine* engine_ = nullptr;
    std::unique_ptr<engine::SdlWindow> window_;
    std::unique_ptr<engine::HeadlessRenderer> headlessBackend_;
    engine::RenderBackend* backend_ = nullptr;
    std::unique_ptr<engine::RenderHook> hook_;
    int frames_ = 0;
    bool screenshotDone_ = false;
    bool screenshotFailed_ = false;
    bool leftDown_ = false;
    bool quit_ = false;
};

}  // namespace desktop
