#pragma once
// A desktop window drawn by an SdlRenderer, and its raw events in engine terms.
//
// Works with any SDL video driver, including "offscreen" (SDL_VIDEODRIVER=offscreen) and Xvfb; with the
// offscreen driver, or when `software` is asked for, the software renderer is used.

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/SdlRenderer.h"

struct SDL_Window;

namespace engine {

/// One input event, positions in screen pixels with the origin at the bottom-left (engine convention).
struct WindowEvent {
    enum class Type { Quit, PointerDown, PointerMove, PointerUp, Scroll, KeyDown, KeyUp, TextInput, Resized };
    Type type = Type::Quit;
    Vector2 position;           // pointer events (and the pointer's place for Scroll)
    Vector2 scroll;             // Scroll: wheel steps, y up positive
    int button = 0;             // 0 left, 1 right, 2 middle
    int key = 0;                // SDL keycode for key events
    bool repeat = false;        // key held down
    std::string text;           // TextInput (UTF-8)
    int width = 0, height = 0;  // Resized
};

class SdlWindow {
public:
    struct Options {
        int width = 540;
        int height = 960;
        std::string title = "Kettlemoor";
        bool software = false;
        bool hidden = false;
        bool vsync = true;
    };

    /// Opens the window and its renderer; null (and an error line) when SDL cannot.
    static std::unique_ptr<SdlWindow> Open(const Options& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SdlRenderer& renderer() { return *renderer_; }
    SDL_Window* window() const { return window_; }
    /// Size in window units (what the game draws in; a high-density display scales it up).
    int width() const { return width_; }
    int height() const { return height_; }

    /// Takes every pending event. Pointer positions are flipped to the engine's bottom-left origin. An exposed,
    /// shown or resized window (or a reset renderer) has its next frame drawn and shown even if still.
    std::vector<WindowEvent> PollEvents();
    /// Shows the frame drawn since the last call, if one was (a still screen is shown once).
    void Present() { renderer_->Present(); }

private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    struct SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    bool videoStarted_ = false;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
