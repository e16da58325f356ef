// The sheet cache: one load per sheet, first picture of a name wins.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "framework/util/SpriteSheetManager.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Builds a small sheet in a folder named after the process, so that parallel runs do not share it.
// The Resources root and the sprite cache are process-wide and are reset on both sides of each
// test.
class SpriteSheetManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("km-sheets-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "Sheets");
        // A blank 64 x 32 picture, wide enough for two sprites of 32 x 32 side by side. Its pixels
        // do not matter, as the tests compare rectangles.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
        IMG_SavePNG(s, (root / "Sheets/Icons.png").string().c_str());
        SDL_FreeSurface(s);
        previous = Resources::Root();
        Resources::SetRoot(root);
        Sprites::ClearCache();
    }
    void TearDown() override {
        Resources::SetRoot(previous);
        Sprites::ClearCache();
        fs::remove_all(root);
    }
    // Describes the sheet by two names: the first gets the left half at x = 0, the second the
    // right half at x = 32. Calling it again overwrites the file, so a name can change sides.
    void Sidecar(const char* first, const char* second) {
        std::ofstream(root / "Sheets/Icons.json")
            << R"({"sprites": [{"name": ")" << first << R"(", "rect": {"x": 0, "y": 0, "width": 32, "height": 32}},
                               {"name": ")"
            << second << R"(", "rect": {"x": 32, "y": 0, "width": 32, "height": 32}}]})";
    }

    Engine engine;
    fs::path root, previous;
};

TEST_F(SpriteSheetManagerTest, LoadingAgainAddsOnlyNewNames) {
    EXPECT_EQ(SpriteSheetManager::GetSpriteByName("Sheets/Icons", "coin"), nullptr) << "never loaded";
    Sidecar("coin", "gem");
    SpriteSheetManager::Load("Sheets/Icons");
    SpritePtr coin = SpriteSheetManager::GetSpriteByName("Sheets/Icons", "coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->rect, Rect(0, 0, 32, 32));

    // The sheet changes on disk; a second load keeps the first pictures and adds only the new name.
    Sprites::ClearCache();
    // The sprite cache has to be emptied before the second load, or the changed description would
    // not be read. Here gem moves from x = 32 to x = 0, so its old value of 32 below proves that
    // the first picture was kept.
    Sidecar("gem", "star");
    SpriteSheetManager::Load("Sheets/Icons");
    EXPECT_EQ(SpriteSheetManager::GetSpriteByName("Sheets/Icons", "coin"), coin);
    EXPECT_EQ(SpriteSheetManager::GetSpriteByName("Sheets/Icons", "gem")->rect, Rect(32, 0, 32, 32));
    EXPECT_EQ(SpriteSheetManager::GetSpriteByName("Sheets/Icons", "star")->rect, Rect(32, 0, 32, 32));
    EXPECT_EQ(SpriteSheetManager::GetSpriteByName("Sheets/Icons", "heart"), nullptr);

    // Loading a sheet that does not exist must leave nothing behind; lookups in it give null as
    // before.
    SpriteSheetManager::Load("Sheets/Nothing");
    EXPECT_EQ(SpriteSheetManager::GetSpriteByName("Sheets/Nothing", "coin"), nullptr);
}

}  // namespace
