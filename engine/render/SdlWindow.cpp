/*
 * Opens an SDL window with a renderer and turns SDL's event queue into engine events. Open builds
 * up in stages (video subsystem, window, SDL renderer, SdlRenderer wrapper) and records each stage
 * in a member, so the destructor can undo just what was reached, in reverse. PollEvents drains the
 * queue, flips pointer positions to a bottom-left origin and tells the renderer when a still
 * picture must be shown again.
 */
#include "engine/render/SdlWindow.h"

#include <SDL2/SDL.h>

#include <cstring>

#include "engine/Log.h"

namespace engine {

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options) {
    // Held from the start, so an early return runs the destructor on the half-built window.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("SDL video could not start: ") + SDL_GetError());
        return nullptr;
    }
    w->videoStarted_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver name may be null, hence the check before strcmp.
    const bool offscreen = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    const bool software = options.software || offscreen;
    if (software) {
        // The hints must be set before the window and renderer are created, and they apply to the
        // whole process.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // Else SDL backs the window surface with a GL texture, loading EGL for nothing (and leaking).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }

    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
    if (!w->window_) {
        Log::Error(std::string("Window not opened: ") + SDL_GetError());
        return nullptr;
    }
    Uint32 rflags = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (options.vsync && !software) rflags |= SDL_RENDERER_PRESENTVSYNC;
    w->sdlRenderer_ = SDL_CreateRenderer(w->window_, -1, rflags);
    // If no accelerated renderer can be made, a software one is tried, without vsync.
    if (!w->sdlRenderer_ && !software) w->sdlRenderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->sdlRenderer_) {
        Log::Error(std::string("Renderer not made: ") + SDL_GetError());
        return nullptr;
    }
    // Draw in window units; a high-density display scales up.
    SDL_RenderSetLogicalSize(w->sdlRenderer_, options.width, options.height);
    w->width_ = options.width;
    w->height_ = options.height;
    w->renderer_ = std::make_unique<SdlRenderer>(w->sdlRenderer_);
    SDL_RendererInfo info;
    // info is filled in only when the call succeeds, so the name is read only then.
    const char* rendererName = SDL_GetRendererInfo(w->sdlRenderer_, &info) == 0 ? info.name : "?";
    Log::Info("Window " + std::to_string(options.width) + "x" + std::to_string(options.height) + " (video " +
              (driver ? driver : "?") + ", renderer " + rendererName + ")");
    // SDL sends SDL_TEXTINPUT events only while text input is on.
    SDL_StartTextInput();
    return w;
}

SdlWindow::~SdlWindow() {
    // The wrapper goes first, while the SDL renderer it was given still exists; then the renderer,
    // its window and the video subsystem.
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::vector<WindowEvent> SdlWindow::PollEvents() {
    std::vector<WindowEvent> out;
    const float h = float(height());
    auto button = [](Uint8 b) { return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : 2; };
    SDL_Event e;
    // In this switch, break hands the event to the caller, while continue drops it and polls the
    // next one.
    while (SDL_PollEvent(&e)) {
        WindowEvent ev;
        switch (e.type) {
            case SDL_QUIT:
                ev.type = WindowEvent::Type::Quit;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // SDL marks mouse events it makes up from touches with this id; they are dropped
                // here and under motion.
                if (e.button.which == SDL_TOUCH_MOUSEID) continue;
                ev.type = e.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Type::PointerDown : WindowEvent::Type::PointerUp;
                // SDL counts y downwards: with a height of 960, y = 100 becomes 860.
                ev.position = {float(e.button.x), h - float(e.button.y)};
                ev.button = button(e.button.button);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) continue;
                ev.type = WindowEvent::Type::PointerMove;
                ev.position = {float(e.motion.x), h - float(e.motion.y)};
                break;
            case SDL_MOUSEWHEEL: {
                ev.type = WindowEvent::Type::Scroll;
                ev.scroll = {e.wheel.preciseX, e.wheel.preciseY};
                // A flipped wheel (natural scrolling) reports reversed signs, so a y of -1 becomes
                // 1 again.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) ev.scroll = -ev.scroll;
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                ev.position = {float(mx), h - float(my)};
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                ev.type = e.type == SDL_KEYDOWN ? WindowEvent::Type::KeyDown : WindowEvent::Type::KeyUp;
                ev.key = e.key.keysym.sym;
                ev.repeat = e.key.repeat != 0;
                break;
            case SDL_TEXTINPUT:
                ev.type = WindowEvent::Type::TextInput;
                // Copies the text out of e, which the next poll overwrites.
                ev.text = e.text.text;
                break;
            case SDL_WINDOWEVENT:
                // A still screen is shown once; the window system may since have lost or scaled it.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    renderer_->Invalidate();
                if (e.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) continue;
                ev.type = WindowEvent::Type::Resized;
                // The new size travels only in the event; width_ and height_ keep the values from
                // Open, which are also the renderer's logical size.
                ev.width = e.window.data1;
                ev.height = e.window.data2;
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                renderer_->Invalidate();
                continue;
            default:
                continue;
        }
        out.push_back(std::move(ev));
    }
    return out;
}

}  // namespace engine
