// The login window over the real start scene: its counter and bar, the new player's first level, the
// returning player's play button; and the window as the SDL renderer draws it.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/game/GameManager.h"
#include "app/window/UILogin.h"
#include "data/config/Utils.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "engine/render/SdlWindow.h"
#include "engine/twod/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/app/GameShellFixture.h"
#include "tests/common/Pointer.h"

using gameshell::GameShellFixture;

namespace {

class LoginTest : public GameShellFixture {
protected:
    void SetUp() override {
        GameShellFixture::SetUp();
        StartGame();
        config = Kettlemoor::CommonFormManager::GlobalConfigAgent();
        ASSERT_NE(config, nullptr);
    }
    /// A save that has got past the first level.
    void MakeReturningPlayer() {
        DataManager::Instance()->LocalDataAgent()->StageLocalDataManagerAgent()->SetLatestLevelId(config->FirstLevelId);
    }
    UILogin* Login() const {
        UIManager* ui = UIManager::Current();
        return ui ? dynamic_cast<UILogin*>(ui->FindWindow(UIRootType::Loading, "UILoginPanel")) : nullptr;
    }
    float BarX() const { return Login()->MainPanel()->TransBar->localPosition().x; }
    bool PlayButtonShown() const { return Login()->MainPanel()->BtnEnterGame->gameObject()->activeSelf(); }
    bool SliderShown() const { return Login()->MainPanel()->ObjSlider->activeSelf(); }
    GlobalData* Run() const { return DataManager::Instance()->GlobalDataAgent(); }

    /// A finger down and up on the middle of the element's rectangle, then one frame.
    void Tap(engine::Component* element) {
        const engine::Vector2 centre = testkit::ScreenCentre(element);
        engine::EventSystem::InjectPointerDown(0, centre);
        engine::EventSystem::InjectPointerUp(0, centre);
        Tick();
    }

    const GlobalConfig* config = nullptr;
};

TEST_F(LoginTest, TheCounterStepsByOneToTenThenByTen) {
    for (auto [in, out] : {std::pair{0, 1}, {1, 2}, {2, 3}, {9, 10}, {10, 20}, {20, 30}, {90, 100}, {100, 110}})
        EXPECT_EQ(GameManager::OnGameLogin(in), out) << in;
}

TEST_F(LoginTest, TheBarRunsNineteenFramesThenTheWorldIsBuilt) {
    CloseAppOpenAd();
    ASSERT_NE(Login(), nullptr);
    EXPECT_FALSE(PlayButtonShown());
    EXPECT_TRUE(SliderShown());
    std::vector<float> bars{BarX()};
    for (int i = 0; i < 19; ++i) {
        Tick();
        bars.push_back(BarX());
    }
    // 1..10, then 20..100: 19 values, the first shown in the frame the window opens.
    EXPECT_NEAR(bars[0], -564.3f, 1e-3f);
    EXPECT_NEAR(bars[9], -513.0f, 1e-3f) << "progress 10";
    EXPECT_NEAR(bars[10], -456.0f, 1e-3f) << "progress 20";
    EXPECT_NEAR(bars[18], 0.0f, 1e-3f) << "progress 100";
    EXPECT_NEAR(bars[19], 0.0f, 1e-3f) << "held full for a frame";
    EXPECT_FALSE(log.ContainsSubstring(engine::LogLevel::Info, "玩家"));
    Tick();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "新玩家，自动进入游戏界面")) << "the world data was built";
}

TEST_F(LoginTest, ANewPlayerGoesStraightIntoTheFirstLevel) {
    CloseAppOpenAd();
    ASSERT_TRUE(Login()->IsNewPlayer());
    ASSERT_TRUE(TickUntil([] { return Fsm().CurState() == GameFsmState::Gameing; }, 40));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "新玩家，自动进入游戏界面"));
    EXPECT_FALSE(log.ContainsSubstring(engine::LogLevel::Info, "老玩家"));
    EXPECT_EQ(Run()->LevelId, config->FirstLevelId);
    EXPECT_EQ(Run()->StageId, Utils::GetStageId(config->FirstLevelId));
    EXPECT_FALSE(IsRegistered(UIRootType::Loading, "UILoginPanel")) << "gone with the login state";
}

TEST_F(LoginTest, AReturningPlayerGetsThePlayButtonAndItLeadsToTheLatestWorld) {
    MakeReturningPlayer();
    CloseAppOpenAd();
    ASSERT_FALSE(Login()->IsNewPlayer());
    ASSERT_TRUE(TickUntil([&] { return PlayButtonShown(); }, 40));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "老玩家，进入主页面"));
    EXPECT_FALSE(SliderShown());
    EXPECT_EQ(Fsm().CurState(), GameFsmState::Login);
    Tick(30);
    EXPECT_EQ(Fsm().CurState(), GameFsmState::Login) << "waits for the tap";

    Run()->WorldId = -1;
    Tap(Login()->MainPanel()->BtnEnterGame.Get());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "进入主界面"));
    EXPECT_EQ(Fsm().CurState(), GameFsmState::MainScene);
    EXPECT_EQ(Run()->WorldId, DataManager::Instance()->LocalDataAgent()->GetLatestOpenedWorldId());
    EXPECT_FALSE(IsRegistered(UIRootType::Loading, "UILoginPanel"));
}

// ---------------------------------------------------------------- drawn

struct Shot {
    SDL_Surface* surface = nullptr;
    ~Shot() {
        if (surface) SDL_FreeSurface(surface);
    }
    engine::Color32 At(int x, int y) const {
        const uint8_t* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        return engine::Color32(p[0], p[1], p[2], p[3]);
    }
};

bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 16) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

/// The login window through a real window on SDL's dummy video driver (software renderer), at half the
/// reference size: 540 x 960 pixels for 1080 x 1920 units.
class LoginDrawnTest : public GameShellFixture {
protected:
    static constexpr int kWidth = 540, kHeight = 960;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        GameShellFixture::SetUp();
        engine::SdlWindow::Options options;
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = true;
        window = engine::SdlWindow::Open(options);
        ASSERT_TRUE(window);
        engine::Screen::SetResolution(window->width(), window->height());
        hook = std::make_unique<engine::RenderHook>(*e, window->renderer());
        StartGame();
    }
    void TearDown() override {
        hook.reset();
        window.reset();
        GameShellFixture::TearDown();
    }
    void Capture(const std::string& name, Shot& shot) {
        const auto folder = std::filesystem::path(KETTLEMOOR_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        const auto file = folder / (name + ".png");
        ASSERT_TRUE(window->renderer().SaveScreenshot(file.string()));
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        ASSERT_TRUE(loaded);
        shot.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_EQ(shot.surface->w, kWidth);
    }

    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::RenderHook> hook;
};

TEST_F(LoginDrawnTest, TheLogoTheBarAndThePlayButtonSitWhereTheTemplatePutsThem) {
    DataManager::Instance()->LocalDataAgent()->StageLocalDataManagerAgent()->SetLatestLevelId(
        Kettlemoor::CommonFormManager::GlobalConfigAgent()->FirstLevelId);
    const engine::Color32 sky(0x7C, 0xC8, 0xFF), fill(0x4C, 0xB9, 0x44), track(0x3E, 0x28, 0x15),
        road(0xC9, 0xA7, 0x7C), logo(0xF0, 0x5A, 0x4F), button(0x4C, 0xB9, 0x44);
    CloseAppOpenAd();
    Tick(8);  // progress 9 of 100
    Shot loading;
    Capture("UILoginPanel_loading", loading);
    // The logo: 720 x 420 units centred 420 above the middle, so 360 x 210 pixels around (270, 270);
    // (270, 280) is in the pot's inner red.
    EXPECT_TRUE(Near(loading.At(270, 280), logo)) << "the logo";
    EXPECT_TRUE(Near(loading.At(20, 280), sky)) << "beside the logo, the sky";
    // The track: 570 x 40 units centred 300 above the bottom, so x 128..412, y 800..820; the fill has
    // slid in from the left by 9 % of its 570-unit travel, about 26 pixels.
    EXPECT_TRUE(Near(loading.At(138, 815), fill)) << "the filled start of the bar";
    EXPECT_TRUE(Near(loading.At(400, 815), track)) << "the bare end of the track";
    EXPECT_TRUE(Near(loading.At(100, 815), road)) << "left of the bar";

    ASSERT_TRUE(TickUntil(
        [] {
            auto* login = dynamic_cast<UILogin*>(UIManager::Current()->FindWindow(UIRootType::Loading, "UILoginPanel"));
            return login && login->MainPanel()->BtnEnterGame->gameObject()->activeSelf();
        },
        40));
    Tick();
    Shot ready;
    Capture("UILoginPanel_play", ready);
    // The play button: 460 x 170 units centred 420 above the bottom, so 230 x 85 pixels around
    // (270, 750); (185, 767) is on its green face below the highlight. The bar has gone.
    EXPECT_TRUE(Near(ready.At(185, 767), button)) << "the play button";
    EXPECT_TRUE(Near(ready.At(270, 280), logo)) << "the logo stays";
    EXPECT_TRUE(Near(ready.At(400, 815), road)) << "the bar is hidden";
}

}  // namespace
