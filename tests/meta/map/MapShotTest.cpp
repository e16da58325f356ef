// World 1's map drawn through a real window (SDL's dummy video driver, software renderer, 540x960) for a
// returning player, compared with its reference picture beside the tests, with checks of where the
// nodes and the marker are drawn.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/Sprite.h"
#include "tests/common/Pointer.h"
#include "tests/meta/map/MapFixture.h"

namespace {

/// A saved PNG as RGBA pixels, rows from the top.
struct Picture {
    SDL_Surface* surface = nullptr;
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
    /// The pixel at a screen point (engine convention: origin bottom-left).
    const uint8_t* AtScreen(engine::Vector2 p) const {
        return At(static_cast<int>(p.x), surface->h - 1 - static_cast<int>(p.y));
    }
};

int Distance(const uint8_t* a, const uint8_t* b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

class MapShotTest : public maptest::MapFixture {
protected:
    static constexpr int kWidth = 540, kHeight = 960;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Sprites::ClearCache();
        engine::SdlWindow::Options options;
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = true;
        options.vsync = false;
        window = engine::SdlWindow::Open(options);
        ASSERT_TRUE(window);
        MapFixture::SetUp();
        engine::Screen::SetResolution(window->width(), window->height());
        hook = std::make_unique<engine::RenderHook>(e, window->renderer());
        manager->ResetUICamera();
    }
    void TearDown() override {
        hook.reset();
        engine::Sprites::ClearCache();
        MapFixture::TearDown();
        window.reset();
    }

    /// Saves the frame drawn last and compares it with its reference: at most 1 % of the pixels may be
    /// off by more than 24 in a channel. A failed comparison leaves the shot and a difference picture
    /// under the build folder; KETTLEMOOR_UPDATE_SHOTS=1 writes the reference.
    std::filesystem::path ExpectShot(const std::string& name) {
        namespace fs = std::filesystem;
        const fs::path folder = fs::path(KETTLEMOOR_BINARY_DIR) / "screenshots" / "map";
        fs::create_directories(folder);
        const fs::path shotFile = folder / (name + ".png");
        EXPECT_TRUE(window->renderer().SaveScreenshot(shotFile.string()));
        const fs::path reference = fs::path(KETTLEMOOR_TEST_DATA).parent_path() / "map/data/shots" / (name + ".png");
        const char* update = std::getenv("KETTLEMOOR_UPDATE_SHOTS");
        if (update && std::string(update) == "1") {
            fs::create_directories(reference.parent_path());
            fs::copy_file(shotFile, reference, fs::copy_options::overwrite_existing);
            return shotFile;
        }
        EXPECT_TRUE(fs::exists(reference)) << "no reference " << reference << "; KETTLEMOOR_UPDATE_SHOTS=1 makes it";
        Picture shot(shotFile), want(reference);
        if (!shot.surface || !want.surface || shot.surface->w != want.surface->w ||
            shot.surface->h != want.surface->h) {
            ADD_FAILURE() << name << ": the shot and its reference differ in size or did not load";
            return shotFile;
        }
        SDL_Surface* diff =
            SDL_CreateRGBSurfaceWithFormat(0, shot.surface->w, shot.surface->h, 32, SDL_PIXELFORMAT_RGBA32);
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
        if (off * 100 > total) IMG_SavePNG(diff, (folder / (name + "_diff.png")).string().c_str());
        SDL_FreeSurface(diff);
        EXPECT_LE(off * 100, total) << name << ": " << off << " of " << total << " pixels differ; see " << folder;
        return shotFile;
    }

    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::RenderHook> hook;
};

TEST_F(MapShotTest, AReturningPlayersMapDrawsTheNodesTheMarkerAndTheBackground) {
    log.Clear();  // the fixture's start without a tutorial
    Pass({100101, 100201, 100202});
    ASSERT_NE(BuildMap(), nullptr);
    mapManager->CheckMapLogic()();
    frames.Seconds(1);
    const std::filesystem::path file = ExpectShot("world1_map");
    for (const engine::LogLine& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;

    Picture shot(file);
    ASSERT_NE(shot.surface, nullptr);
    // The background fills the screen: its corners and bottom show the map's ground, as the middle does.
    const uint8_t* ground = shot.AtScreen({4, kHeight / 2.0f});
    for (const engine::Vector2 at :
         {engine::Vector2{2, 2}, engine::Vector2{kWidth / 2.0f, 40}, engine::Vector2{kWidth - 3.0f, 2},
          engine::Vector2{2, kHeight - 3.0f}, engine::Vector2{kWidth - 3.0f, kHeight - 3.0f}})
        EXPECT_LT(Distance(shot.AtScreen(at), ground), 30) << "at " << at.x << "," << at.y;
    // Each node on screen is drawn over the map where its item stands; the marker stands on the next one.
    int nodes = 0;
    for (int level : {1001, 1002, 1003, 1004}) {
        LevelPointItem* item = Item(level);
        if (!item || !item->gameObject()->activeInHierarchy()) continue;
        const engine::Vector2 at = testkit::ScreenCentre(item);
        if (at.x < 0 || at.y < 0 || at.x >= kWidth || at.y >= kHeight) continue;
        ++nodes;
        const engine::Vector2 aside{at.x < kWidth / 2.0f ? at.x + 120 : at.x - 120, at.y};
        EXPECT_GT(Distance(shot.AtScreen(at), shot.AtScreen(aside)), 40) << "node " << level << " is drawn";
    }
    EXPECT_GE(nodes, 3) << "a screenful of nodes around the next one";
    PlayerItem* marker = Map()->PlayerItemAgent.Get();
    ASSERT_NE(marker, nullptr);
    const engine::Vector2 markerAt = testkit::ScreenCentre(marker);
    const engine::Vector2 nodeAt = testkit::ScreenCentre(Item(1003));
    EXPECT_LT((markerAt - nodeAt).magnitude(), kWidth / 6.0f) << "the marker is on node 1003";
    EXPECT_GT(markerAt.y, 0);
    EXPECT_LT(markerAt.y, kHeight);
}

}  // namespace
