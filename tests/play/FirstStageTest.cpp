// A new player's first level in the whole game, headless at a fixed step: from a fresh data folder
// through the login and the game scene's preload to the level's Init state, the goal window's close, and
// then taps injected at the stations' screen points as a finger would make them. A second run draws the
// stage through a real window (SDL's dummy driver) and saves the picture under the build folder.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/fsm/GameFsmGaming.h"
#include "engine/input/Input.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SdlWindow.h"
#include "engine/twod/Camera.h"
#include "level/LevelManager.h"
#include "level/cooking/CookingMethod.h"
#include "level/cooking/CookingMethodDish.h"
#include "level/food/Food.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/rules/LevelResult.h"
#include "level/stage/StageManager.h"
#include "level/station/AreaBase.h"
#include "level/station/Content.h"
#include "level/station/ContentGroup.h"
#include "tests/app/GameShellFixture.h"
#include "tests/play/FreshFolderGame.h"

namespace {

using State = CookingMethodStateType;
using engine::Input;
using engine::TouchPhase;

class FirstStageTest : public playtest::FreshFolderGame {
protected:
    /// A new player's start: login, the automatic entry into the first level, its preload to 100 and
    /// the level waiting in Init for its goal window; then the goal window's close.
    void PlayFirstLevel() {
        StartGame();
        CloseAppOpenAd();
        ASSERT_TRUE(TickUntil(
            [] {
                LevelManager* level = LevelManager::Instance();
                return level && level->CurLevelState() == static_cast<int>(LevelFsmState::Init);
            },
            900));
        auto* gaming = Fsm().GetFsm<GameFsmGaming>(GameFsmState::Gameing);
        EXPECT_GE(gaming->PreLoadProgress(), 100);
        EXPECT_EQ(LevelManager::LevelId, 100101);
        stage = Level()->StageManagerAgent.Get();
        ASSERT_NE(stage, nullptr);
        ASSERT_TRUE(stage->IsStageLoaded());
        // The goal window flies its icons to the HUD and closes by itself; its mask covers the stage till then.
        ASSERT_TRUE(TickUntil([] { return LevelManager::Instance()->IsGameRunning(); }, 300));
        Tick();  // the first running frame: the stations enter their first state
    }

    static LevelManager* Level() { return LevelManager::Instance(); }
    Content* Station(int areaId) const { return stage->GetArea(areaId)->CookContent(); }
    CookingMethod* Method(int areaId) const {
        return dynamic_cast<CookingMethod*>(Station(areaId)->CookingMethodList.at(0).get());
    }
    engine::Vector2 ScreenOf(Content* station) const {
        const engine::Vector3 s = stage->GameCamera->WorldToScreenPoint(station->transform()->position());
        return {s.x, s.y};
    }
    /// A finger down and up on the station, a frame apart.
    void TapStation(Content* station) {
        const engine::Vector2 at = ScreenOf(station);
        Input::InjectTouch(0, TouchPhase::Began, at);
        Tick();
        Input::InjectTouch(0, TouchPhase::Ended, at);
        Tick();
    }
    void Seconds(float seconds) { Tick(static_cast<int>(std::lround(seconds / kStep))); }
    static int PlateFood(Content* plate) {
        auto* dish = dynamic_cast<CookingMethodDish*>(plate->CookingMethodList.at(0).get());
        return dish && dish->CurFood ? dish->CurFood->Id() : 0;
    }
    static LevelResult* Result() { return LevelManager::mGameController->GetLevelResult(); }

    StageManager* stage = nullptr;
};

TEST_F(FirstStageTest, TheBurgerStandOpensWithThreeStationsAndATapCooksABurger) {
    PlayFirstLevel();
    ASSERT_EQ(stage->GetAreas().size(), 8u);
    int locked = 0;
    for (const auto& area : stage->GetAreas()) locked += area->CookContent() && area->CookContent()->IsLocked;
    EXPECT_EQ(locked, 5) << "patty box, grill and plates are open; five stations wait for later levels";
    auto* plates = dynamic_cast<ContentGroup*>(Station(103));
    ASSERT_NE(plates, nullptr);
    ASSERT_EQ(plates->OpenContents().size(), 2u);
    Content* plate1 = plates->OpenContents()[0].Get();

    TapStation(Station(101));
    EXPECT_EQ(Station(102)->InputFoodIdList, std::vector<int>{1001}) << "a raw patty went on the grill";
    Tick();
    EXPECT_EQ(Method(102)->GetCurrentStateType(), State::Cooking);
    Seconds(4.1f);
    ASSERT_EQ(Method(102)->GetCurrentStateType(), State::Done) << "done in 4 s";
    TapStation(Station(102));
    Tick();
    EXPECT_EQ(PlateFood(plate1), 1101) << "a burger on the first plate";
    EXPECT_EQ(Method(102)->GetCurrentStateType(), State::Idle);

    // The next patty is left on the grill: 6 s after it is done it burns.
    Seconds(1);
    TapStation(Station(101));
    Seconds(4.1f + 6.1f);
    ASSERT_EQ(Method(102)->GetCurrentStateType(), State::Burn);
    EXPECT_EQ(Result()->BurnCount, 1);
    Seconds(1);
    TapStation(Station(102));
    Tick();
    EXPECT_EQ(Method(102)->GetCurrentStateType(), State::Burn) << "a tap on burnt food is refused";
    EXPECT_EQ(PlateFood(plates->OpenContents()[1].Get()), 0);
    Seconds(1);
    TapStation(Station(102));
    TapStation(Station(102));  // within half a second: a double tap
    Tick(2);
    EXPECT_EQ(Result()->GabageFoodCount, 1);
    EXPECT_EQ(Result()->CoinCount, 0) << "the penalty never takes the coins below 0";
    EXPECT_EQ(Method(102)->GetCurrentStateType(), State::Idle);
}

TEST_F(FirstStageTest, TheStageIsDrawnWhereTheLayoutPutsIt) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::SdlWindow::Options options;
    options.width = 540;
    options.height = 960;
    options.hidden = true;
    auto window = engine::SdlWindow::Open(options);
    ASSERT_TRUE(window);
    engine::Screen::SetResolution(window->width(), window->height());
    auto hook = std::make_unique<engine::RenderHook>(*e, window->renderer());
    PlayFirstLevel();
    Tick(2);
    const auto folder = std::filesystem::path(KETTLEMOOR_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    const auto file = folder / "FirstStage.png";
    ASSERT_TRUE(window->renderer().SaveScreenshot(file.string()));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_TRUE(loaded);
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    auto pixel = [&](engine::Vector2 screen) {
        const int x = static_cast<int>(screen.x), y = shot->h - 1 - static_cast<int>(screen.y);
        const uint8_t* p = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
        return engine::Color32(p[0], p[1], p[2], p[3]);
    };
    const engine::Color32 background = pixel(ScreenOf(Station(101)) + engine::Vector2(0, 250));
    for (int id : {101, 102, 104, 105}) {
        const engine::Color32 at = pixel(ScreenOf(Station(id)));
        EXPECT_FALSE(at.r == background.r && at.g == background.g && at.b == background.b) << "station " << id;
    }
    const engine::Color32 emptyGrill = pixel(ScreenOf(Station(102)));
    SDL_FreeSurface(shot);

    // The raw patty lies on the grill, drawn over it.
    TapStation(Station(101));
    Tick(2);
    ASSERT_TRUE(window->renderer().SaveScreenshot(file.string()));
    loaded = IMG_Load(file.string().c_str());
    ASSERT_TRUE(loaded);
    shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const engine::Color32 grill = pixel(ScreenOf(Station(102)));
    EXPECT_FALSE(grill.r == emptyGrill.r && grill.g == emptyGrill.g && grill.b == emptyGrill.b)
        << "the patty is drawn on the grill";
    SDL_FreeSurface(shot);
    hook.reset();
}

}  // namespace
