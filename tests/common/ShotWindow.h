#pragma once
// What every screenshot test needs: a hidden window on SDL's dummy video driver (software drawing, no
// display, no GL) that the engine draws each frame into, saving its frames under the build folder, and
// the comparison of a saved frame with its reference picture beside the tests.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/Sprite.h"

namespace testkit {

/// A saved PNG as RGBA pixels, rows from the top.
class Picture {
public:
    explicit Picture(const std::filesystem::path& file) {
        if (SDL_Surface* loaded = IMG_Load(file.string().c_str())) {
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() {
        if (surface) SDL_FreeSurface(surface);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    const uint8_t* At(int x, int y) const {
        return static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    }
    /// The pixel under a screen point (screen y grows upward, the picture's downward).
    const uint8_t* AtScreen(engine::Vector2 p) const {
        return At(static_cast<int>(p.x), surface->h - 1 - static_cast<int>(p.y));
    }
    int Brightness(engine::Vector2 screen) const {
        const uint8_t* p = AtScreen(screen);
        return p[0] + p[1] + p[2];
    }

    SDL_Surface* surface = nullptr;
};

/// The summed channel distance of two RGBA pixels.
inline int Distance(const uint8_t* a, const uint8_t* b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

/// Compares a saved shot with its reference: at most 1 % of the pixels may be off by more than 24 in a
/// channel. A failed comparison leaves a difference picture beside the shot (the pixels off in red);
/// KETTLEMOOR_UPDATE_SHOTS=1 writes the reference instead.
inline void ExpectLikeReference(const std::filesystem::path& shotFile, const std::filesystem::path& reference) {
    namespace fs = std::filesystem;
    const std::string name = shotFile.stem().string();
    const char* update = std::getenv("KETTLEMOOR_UPDATE_SHOTS");
    if (update && std::string(update) == "1") {
        fs::create_directories(reference.parent_path());
        fs::copy_file(shotFile, reference, fs::copy_options::overwrite_existing);
        return;
    }
    if (!fs::exists(reference)) {
        ADD_FAILURE() << "no reference " << reference << "; KETTLEMOOR_UPDATE_SHOTS=1 makes it";
        return;
    }
    Picture shot(shotFile), want(reference);
    if (!shot.surface || !want.surface || shot.surface->w != want.surface->w || shot.surface->h != want.surface->h) {
        ADD_FAILURE() << name << ": the shot and its reference differ in size or did not load";
        return;
    }
    SDL_Surface* diff = SDL_CreateRGBSurfaceWithFormat(0, shot.surface->w, shot.surface->h, 32, SDL_PIXELFORMAT_RGBA32);
    int off = 0;
    for (int y = 0; y < shot.surface->h; ++y)
        for (int x = 0; x < shot.surface->w; ++x) {
            const uint8_t* a = shot.At(x, y);
            const uint8_t* b = want.At(x, y);
            const bool bad = std::abs(a[0] - b[0]) > 24 || std::abs(a[1] - b[1]) > 24 || std::abs(a[2] - b[2]) > 24;
            off += bad ? 1 : 0;
            uint8_t* d = static_cast<uint8_t*>(diff->pixels) + y * diff->pitch + x * 4;
            d[0] = bad ? 255 : a[0] / 4;
            d[1] = bad ? 0 : a[1] / 4;
            d[2] = bad ? 0 : a[2] / 4;
            d[3] = 255;
        }
    const int total = shot.surface->w * shot.surface->h;
    const fs::path diffFile = shotFile.parent_path() / (name + "_diff.png");
    if (off * 100 > total) IMG_SavePNG(diff, diffFile.string().c_str());
    SDL_FreeSurface(diff);
    EXPECT_LE(off * 100, total) << name << ": " << off << " of " << total << " pixels differ; see " << diffFile;
}

/// A hidden 540x960 window the engine draws into. Open it before or after the fixture's own set-up as
/// that fixture needs, then Attach once the engine runs; Close before the fixture's tear-down ends.
class ShotWindow {
public:
    static constexpr int kWidth = 540, kHeight = 960;

    bool Open(int width = kWidth, int height = kHeight) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // Pictures cached for another renderer cannot be drawn by this one.
        engine::Sprites::ClearCache();
        engine::SdlWindow::Options options;
        options.width = width;
        options.height = height;
        options.hidden = true;
        options.vsync = false;
        window_ = engine::SdlWindow::Open(options);
        return window_ != nullptr;
    }
    /// Every frame of the engine from now on is drawn into the window, at the window's resolution.
    void Attach(engine::Engine& e) {
        engine::Screen::SetResolution(window_->width(), window_->height());
        hook_ = std::make_unique<engine::RenderHook>(e, window_->renderer());
    }
    /// Stops drawing; the window itself stays until Close.
    void Detach() {
        hook_.reset();
        engine::Sprites::ClearCache();
    }
    void Close() {
        Detach();
        window_.reset();
    }

    engine::SdlWindow& window() { return *window_; }

    /// Saves the frame drawn last as <build>/screenshots/<folder>/<name>.png.
    std::filesystem::path Save(const std::string& folder, const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(KETTLEMOOR_BINARY_DIR) / "screenshots" / folder;
        std::filesystem::create_directories(dir);
        const std::filesystem::path file = dir / (name + ".png");
        EXPECT_TRUE(window_->renderer().SaveScreenshot(file.string())) << file;
        return file;
    }

private:
    std::unique_ptr<engine::SdlWindow> window_;
    std::unique_ptr<engine::RenderHook> hook_;
};

}  // namespace testkit
