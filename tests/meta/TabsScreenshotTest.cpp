// The three tabs drawn through a real window (SDL's dummy video driver, software renderer) after their
// reveal, saved under the build folder (screenshots/<window>.png) for a person to look at.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/Sprite.h"
#include "engine/twod/Camera.h"
#include "meta/daily/UIDaily.h"
#include "meta/pass/UIPassCheck.h"
#include "meta/task/UITask.h"
#include "tests/meta/TabsFixture.h"

using namespace tabstest;

namespace {

class TabsScreenshotTest : public TabsFixture {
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
        TabsFixture::SetUp();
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
        TabsFixture::TearDown();
    }
    /// Steps the reveal to its end and saves the frame.
    void CaptureReveal(const std::string& name) {
        frames.Seconds(1);
        const auto folder = std::filesystem::path(KETTLEMOOR_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(window->renderer().SaveScreenshot((folder / (name + ".png")).string()));
    }

    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::RenderHook> hook;
};

TEST_F(TabsScreenshotTest, TheThreeTabsAfterTheirReveal) {
    Data().KeyTaskLocalDataAgent()->SetKeyCount(2);
    Data().StageLocalDataManagerAgent()->GetData(2, true)->SetLevelPassed(200201);
    Open<UIDaily>("UIDailyPanel");
    CaptureReveal("UIDailyPanel");
    Hide("UIDailyPanel");
    Open<UITask>("UITaskPanel");
    CaptureReveal("UITaskPanel");
    Hide("UITaskPanel");
    Open<UIPassCheck>("UIPassCheckPanel");
    CaptureReveal("UIPassCheckPanel");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "every card, icon and picture was found";
}

}  // namespace
