/*
 * Runs the desktop side of the frame loop: it opens a window or a headless renderer, feeds window
 * events to the engine's input and UI, and presents the frames. Open picks the backend and hooks
 * it into the engine; after that the caller alternates PumpEvents, the engine's tick and EndFrame
 * until one of the two returns false, then calls Close. The frame count decides when a counted run
 * ends and whether there is a frame to save. The screenshot named in the settings is tried at most
 * once, at the last counted frame or in Close.
 */
#include "desktop/SdlPlatform.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/SdlWindow.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace desktop {

namespace {

// Letters, digits and F1 to F12 are mapped by offset, which needs both enums to keep those runs
// unbroken: SDLK_c is SDLK_a + 2 and becomes KeyCode::A + 2. Keys without a match give None, which
// PumpEvents drops.
engine::KeyCode KeyOf(int sdlKey) {
    using engine::KeyCode;
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return KeyCode(int(KeyCode::A) + (sdlKey - SDLK_a));
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (sdlKey - SDLK_0));
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (sdlKey - SDLK_F1));
    switch (sdlKey) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_PLUS:
        case SDLK_KP_PLUS:
            return KeyCode::Plus;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return KeyCode::Minus;
        case SDLK_EQUALS:
            return KeyCode::Equals;
        case SDLK_BACKQUOTE:
            return KeyCode::BackQuote;
        default:
            return KeyCode::None;
    }
}

}  // namespace

// Defined here, like the destructor, because the header only forward-declares SdlWindow and
// unique_ptr needs the full type to delete it.
SdlPlatform::SdlPlatform() = default;

bool SdlPlatform::DisplayAvailable() {
#if defined(__unix__) && !defined(__APPLE__)
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as not set.
        return value && *value;
    };
    return set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

SdlPlatform::~SdlPlatform() { Close(); }

bool SdlPlatform::Open(engine::Engine& engine, const Settings& settings) {
    // Comes before the fields are reset: closing an earlier run may still save its screenshot,
    // using the old settings and frame count.
    Close();
    settings_ = settings;
    engine_ = &engine;
    frames_ = 0;
    leftDown_ = false;
    screenshotDone_ = false;
    screenshotFailed_ = false;
    quit_ = false;
    engine::Screen::SetResolution(settings.width, settings.height);
    if (settings.headless) {
        headlessBackend_ = std::make_unique<engine::HeadlessRenderer>();
        backend_ = headlessBackend_.get();
        if (!settings.screenshot.empty()) {
            engine::Log::Error("No screenshot in headless mode (nothing is drawn): " + settings.screenshot);
            screenshotFailed_ = true;
        }
    } else {
        engine::SdlWindow::Options w;
        w.width = settings.width;
        w.height = settings.height;
        w.title = settings.title;
        w.software = settings.software;
        w.vsync = settings.frames < 0;  // a counted run goes as fast as it can
        window_ = engine::SdlWindow::Open(w);
        if (!window_) return false;
        backend_ = &window_->renderer();
    }
    hook_ = std::make_unique<engine::RenderHook>(engine, *backend_);
    engine::Input::SetMouseAsTouch(true);
    engine::Input::EnsureAttached();
    return true;
}

bool SdlPlatform::PumpEvents() {
    if (quit_) return false;
    // Without a window there are no events to read and no quit to see, so a headless run ends by
    // its frame count or by the caller.
    if (!window_) return true;
    for (const engine::WindowEvent& e : window_->PollEvents()) {
        using Type = engine::WindowEvent::Type;
        switch (e.type) {
            case Type::Quit:
                quit_ = true;
                break;
            case Type::PointerDown:
            case Type::PointerUp: {
                const bool down = e.type == Type::PointerDown;
                // The position goes in before the button, so a click is seen where it happened.
                engine::Input::InjectMouseMove(e.position);
                engine::Input::InjectMouseButton(e.button, down);
                // The left button is finger 0 for the UI too (a phone has no hovering pointer).
                if (e.button == 0 && down != leftDown_) {
                    // Only a change gets here, so the UI sees downs and ups in turn; a second down
                    // or a stray up is dropped.
                    leftDown_ = down;
                    if (down)
                        engine::EventSystem::InjectPointerDown(0, e.position);
                    else
                        engine::EventSystem::InjectPointerUp(0, e.position);
                }
                break;
            }
            case Type::PointerMove:
                engine::Input::InjectMouseMove(e.position);
                if (leftDown_) engine::EventSystem::InjectPointerMove(0, e.position);
                break;
            case Type::Scroll:
                engine::Input::InjectMouseScroll(e.scroll);
                engine::EventSystem::InjectScroll(e.position, e.scroll);
                break;
            case Type::TextInput:
                // Typed text goes to the focused field (the debug panel's number fields).
                engine::InputField::InjectText(e.text);
                break;
            case Type::KeyDown:
            case Type::KeyUp:
                if (e.repeat) break;
                if (engine::KeyCode key = KeyOf(e.key); key != engine::KeyCode::None)
                    engine::Input::InjectKey(key, e.type == Type::KeyDown);
                break;
            default:
                break;
        }
    }
    return !quit_;
}

bool SdlPlatform::EndFrame() {
    ++frames_;
    // With frames at 3 the third call makes frames_ 3 and is the last; with -1 no call is.
    const bool last = settings_.frames >= 0 && frames_ >= settings_.frames;
    if (last && !settings_.screenshot.empty() && !screenshotDone_ && window_) {
        // Taken ahead of Present, since SDL does not promise the back buffer's content after it.
        screenshotFailed_ = !SaveScreenshot(settings_.screenshot);
        // Set even if saving failed, so Close does not try again.
        screenshotDone_ = true;
    }
    if (window_) window_->Present();
    return !last;
}

bool SdlPlatform::SaveScreenshot(const std::string& file) {
    if (!backend_) {
        engine::Log::Error("Screenshot not saved (no renderer): " + file);
        return false;
    }
    return backend_->SaveScreenshot(file);
}

void SdlPlatform::Close() {
    // For runs that end before a counted last frame, such as by a closed window; at least one
    // frame must have been finished. A second Close finds no window and skips this.
    if (window_ && !screenshotDone_ && !settings_.screenshot.empty() && frames_ > 0) {
        screenshotFailed_ = !SaveScreenshot(settings_.screenshot);
        screenshotDone_ = true;
    }
    // The hook goes first because it was given the backend, and the backend pointer is cleared
    // before its owners are destroyed.
    hook_.reset();
    backend_ = nullptr;
    window_.reset();
    headlessBackend_.reset();
    engine_ = nullptr;
}

}  // namespace desktop
