#pragma once
// Pictures and sidecars written into a scratch assets folder, for tests that load sprites.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"

namespace rendertest {

/// A fresh assets root for one test; the real root and the sprite cache come back afterwards.
class ScratchAssets {
public:
    explicit ScratchAssets(const std::string& name)
        : root_(std::filesystem::temp_directory_path() / ("kettlemoor-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        previous_ = engine::Resources::Root();
        engine::Resources::SetRoot(root_);
        engine::Sprites::ClearCache();
    }
    ~ScratchAssets() {
        engine::Resources::SetRoot(previous_);
        engine::Sprites::ClearCache();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    /// A PNG of one colour, width×height, at <root>/<path>.png.
    void Picture(const std::string& path, int width, int height, engine::Color32 color) const {
        const auto file = root_ / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, color.r, color.g, color.b, color.a));
        IMG_SavePNG(s, file.string().c_str());
        SDL_FreeSurface(s);
    }

    /// A PNG whose left half is `left` and right half `right`.
    void SplitPicture(const std::string& path, int width, int height, engine::Color32 left,
                      engine::Color32 right) const {
        const auto file = root_ / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Rect half{0, 0, width / 2, height};
        SDL_FillRect(s, &half, SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
        half.x = width / 2;
        SDL_FillRect(s, &half, SDL_MapRGBA(s->format, right.r, right.g, right.b, right.a));
        IMG_SavePNG(s, file.string().c_str());
        SDL_FreeSurface(s);
    }

    void Text(const std::string& relativeFile, const std::string& text) const {
        const auto file = root_ / relativeFile;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
    std::filesystem::path previous_;
};

}  // namespace rendertest
