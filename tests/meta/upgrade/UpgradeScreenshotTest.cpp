// Stage 1's upgrade window drawn through a real window (SDL's dummy video driver, software renderer), its
// cards popped in and then with the Grill's level-up dialog open, saved under the build folder
// (screenshots/<name>.png) for a person to look at.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/localization/LocalizationAsset.h"
#include "app/localization/LocalizationSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/Sprite.h"
#include "engine/twod/Camera.h"
#include "tests/meta/upgrade/UpgradeFixture.h"

namespace {

class UpgradeScreenshotTest : public upgradetest::UpgradeFixture {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Sprites::ClearCache();
        engine::SdlWindow::Options options;
        options.width = 540;
        options.height = 960;
        options.hidden = true;
        window = engine::SdlWindow::Open(options);
        ASSERT_TRUE(window);
        UpgradeFixture::SetUp();
        // English texts and pictures, as the start scene sets them up.
        engine::GameObject* loc = engine::GameObject::Create("LocalizationSystem");
        loc->BeginBuild();
        loc->AddComponent<LocalizationSystem>()->AssetConfig = LocalizationAsset::Load();
        loc->FinishBuild();
        engine::Screen::SetResolution(window->width(), window->height());
        hook = std::make_unique<engine::RenderHook>(e, window->renderer());
        engine::GameObject* camObject = engine::GameObject::Create("Main Camera");
        camObject->SetTag("MainCamera");
        camObject->transform()->SetPosition({0, 0, -10});
        auto* cam = camObject->AddComponent<engine::Camera>();
        cam->orthographicSize = 480;
        manager->ResetUICamera();
    }
    void TearDown() override {
        hook.reset();
        engine::Sprites::ClearCache();
        UpgradeFixture::TearDown();
    }
    void Capture(const std::string& name) {
        frames.Frames(1);
        const auto folder = std::filesystem::path(KETTLEMOOR_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(window->renderer().SaveScreenshot((folder / (name + ".png")).string()));
    }

    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::RenderHook> hook;
};

TEST_F(UpgradeScreenshotTest, StageOnesCardsAndTheGrillsDialog) {
    SetCoins(120);
    UIUpgrade* upgrade = OpenStage(1, 2.0f);
    ASSERT_NE(upgrade, nullptr);
    Capture("UIUpgradePanel");
    Click(upgrade->GetUpgradeItem(101)->BtnUpgradeItem.Get());
    frames.Seconds(0.5);
    Capture("UIUpgradePanel_LevelUp");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "every card, picture and text was found";
}

}  // namespace
