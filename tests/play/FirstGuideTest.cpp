// A new player's first level runs the first guide: the scripted customer sits with its order while no
// other customer comes, the stations are marked in turn, and a player who taps the hole's centre each
// time cooks, plates and serves the burger; the guide is then recorded in the save.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "data/save/GuideLocalData.h"
#include "data/tables/GuideStepDataBase.h"
#include "engine/Time.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SdlWindow.h"
#include "engine/twod/Camera.h"
#include "engine/ui/Button.h"
#include "level/LevelManager.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/customer/ai/AICustomer.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/rules/GameBehaviourController.h"
#include "level/stage/StageManager.h"
#include "level/station/Content.h"
#include "tests/common/Pointer.h"
#include "tests/play/FreshFolderGame.h"
#include "tests/play/GuideFollower.h"
#include "tests/play/ScriptedPlayer.h"
#include "tutorial/GuideHandlerBase.h"
#include "tutorial/GuideManager.h"
#include "tutorial/inside/GameInsideGuideHandler.h"
#include "tutorial/widget/GuideMsgItem.h"
#include "tutorial/window/UIGuideWindow.h"

namespace {

class FirstGuideTest : public playtest::FreshFolderGame {
protected:
    bool WithGuides() override { return true; }
};

TEST_F(FirstGuideTest, TappingTheHoleCarriesTheFirstGuideThrough) {
    engine::Random::InitState(20261229);
    StartGame();
    CloseAppOpenAd();
    ASSERT_TRUE(TickUntil([] { return LevelManager::Instance() && LevelManager::Instance()->IsGameRunning(); }, 1200));
    GuideManager* guides = GuideManager::Instance();
    ASSERT_TRUE(guides->IsInGuide()) << "the first level starts its guide";
    auto* handler = dynamic_cast<GameInsideGuideHandler*>(guides->CurGuideHandler());
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->GuideId, 1);

    play::ScriptedPlayer player([this] { Tick(); });
    CustomerManagerBase* customers = LevelManager::mGameController->GetCustomerManager();
    std::set<int> steps, marked;
    size_t mostCustomers = 0;
    bool triedOutside = false;
    for (int i = 0; i < 60 * 90 && guides->IsInGuide(); ++i) {
        steps.insert(handler->GuideStepIndex());
        mostCustomers = std::max(mostCustomers, customers->mAICustomerList.size());
        for (int id : {101, 102, 103})
            if (Content* c = LevelManager::Instance()->StageManagerAgent->FindContent(id); c && c->IsGuide)
                marked.insert(id);
        if (handler->GuideStepIndex() == 2 && !triedOutside && play::GuideFollower::HoleCentre()) {
            // The patty box is lit: the mask covers the rest, the HUD's pause button too.
            triedOutside = true;
            engine::Button* pause = play::ScriptedPlayer::FindButton(UIRootType::Window, "UIGamePanel", "BtnConfig");
            ASSERT_NE(pause, nullptr);
            EXPECT_FALSE(play::ScriptedPlayer::IsOnTop(pause)) << play::ScriptedPlayer::TopAt(pause);
        }
        if (!play::GuideFollower::TapHole(player)) player.Frames(1);
        player.Frames(5);
    }
    EXPECT_FALSE(guides->IsInGuide()) << "stuck at step " << handler->GuideStepIndex();
    EXPECT_TRUE(triedOutside);
    EXPECT_EQ(steps.size(), 7u);
    EXPECT_EQ(marked, (std::set<int>{101, 102, 103}));
    EXPECT_EQ(mostCustomers, 1u) << "only the scripted customer while the guide runs";
    EXPECT_TRUE(guides->GuideLocalDataAgent()->IsGuideComplete(1));
    EXPECT_FALSE(customers->IsTimelinePaused()) << "customers come again";
}

TEST_F(FirstGuideTest, APlayerWhoWaitsAtEveryStepStillFinishesTheGuide) {
    engine::Random::InitState(20261229);
    StartGame();
    CloseAppOpenAd();
    ASSERT_TRUE(TickUntil([] { return LevelManager::Instance() && LevelManager::Instance()->IsGameRunning(); }, 1200));
    GuideManager* guides = GuideManager::Instance();
    auto* handler = dynamic_cast<GameInsideGuideHandler*>(guides->CurGuideHandler());
    ASSERT_NE(handler, nullptr);
    play::ScriptedPlayer player([this] { Tick(); });
    int lastStep = -1;
    for (int i = 0; i < 60 * 200 && guides->IsInGuide(); ++i) {
        if (handler->GuideStepIndex() != lastStep) {
            // A player reads the message and looks around before tapping.
            lastStep = handler->GuideStepIndex();
            player.Seconds(45);
        }
        if (!play::GuideFollower::TapHole(player)) player.Frames(1);
        player.Frames(5);
    }
    EXPECT_FALSE(guides->IsInGuide()) << "stuck at step " << handler->GuideStepIndex();
    EXPECT_TRUE(guides->GuideLocalDataAgent()->IsGuideComplete(1));
}

TEST_F(FirstGuideTest, ACustomerWhoLeavesBeforeTheServeLetsTheGuideGoOn) {
    engine::Random::InitState(20261229);
    StartGame();
    CloseAppOpenAd();
    ASSERT_TRUE(TickUntil([] { return LevelManager::Instance() && LevelManager::Instance()->IsGameRunning(); }, 1200));
    GuideManager* guides = GuideManager::Instance();
    auto* handler = dynamic_cast<GameInsideGuideHandler*>(guides->CurGuideHandler());
    ASSERT_NE(handler, nullptr);
    play::ScriptedPlayer player([this] { Tick(); });
    auto serving = [&] {
        const GuideStepDataBase* step = handler->CurGuideStepData();
        return step && step->StepFinishCondition == GuideFinishConditionEnum::ServeDish;
    };
    for (int i = 0; i < 60 * 90 && guides->IsInGuide() && !serving(); ++i) {
        if (!play::GuideFollower::TapHole(player)) player.Frames(1);
        player.Frames(5);
    }
    ASSERT_TRUE(serving()) << "the guide reaches its serving step";
    std::shared_ptr<AICustomer> ai = handler->GuideAI.lock();
    ASSERT_NE(ai, nullptr);
    ai->ForceLeave(true);
    log.Clear();
    player.Frames(10);
    ai.reset();
    EXPECT_FALSE(serving()) << "the plate waits for nobody";
    size_t warnings = 0;
    for (const engine::LogLine& line : log.Lines())
        if (line.level == engine::LogLevel::Warning && line.text.find("tutorial customer") != std::string::npos)
            ++warnings;
    EXPECT_GE(warnings, 1u);
    for (int i = 0; i < 60 * 30 && guides->IsInGuide(); ++i) {
        if (!play::GuideFollower::TapHole(player)) player.Frames(1);
        player.Frames(5);
    }
    EXPECT_FALSE(guides->IsInGuide());
    EXPECT_TRUE(guides->GuideLocalDataAgent()->IsGuideComplete(1));
}

// ---------------------------------------------------------------- the patty box's step, drawn

/// Reads a saved PNG as RGBA pixels.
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
    /// The pixel under a screen point (screen y grows upward, the picture's downward).
    const uint8_t* At(engine::Vector2 screen) const {
        const int x = static_cast<int>(screen.x), y = surface->h - 1 - static_cast<int>(screen.y);
        return static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    }
    int Brightness(engine::Vector2 screen) const {
        const uint8_t* p = At(screen);
        return p[0] + p[1] + p[2];
    }
};

class FirstGuideShotTest : public FirstGuideTest {
protected:
    static constexpr int kWidth = 540, kHeight = 960;
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        FirstGuideTest::SetUp();
        engine::SdlWindow::Options options;
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = true;
        options.vsync = false;
        window = engine::SdlWindow::Open(options);
        ASSERT_TRUE(window);
        engine::Screen::SetResolution(window->width(), window->height());
        hook = std::make_unique<engine::RenderHook>(*e, window->renderer());
    }
    void TearDown() override {
        hook.reset();
        FirstGuideTest::TearDown();
        window.reset();
    }
    std::filesystem::path Save(const std::string& name) {
        const auto folder = std::filesystem::path(KETTLEMOOR_BINARY_DIR) / "screenshots" / "guide";
        std::filesystem::create_directories(folder);
        const auto file = folder / (name + ".png");
        EXPECT_TRUE(window->renderer().SaveScreenshot(file.string()));
        return file;
    }
    /// The shot against its reference beside the tests: at most 1 % of the pixels off by more than 24 in a
    /// channel. KETTLEMOOR_UPDATE_SHOTS=1 writes the reference.
    void ExpectLikeReference(const std::filesystem::path& shotFile, const std::string& name) {
        namespace fs = std::filesystem;
        const fs::path reference = fs::path(KETTLEMOOR_TEST_DATA) / "shots" / (name + ".png");
        const char* update = std::getenv("KETTLEMOOR_UPDATE_SHOTS");
        if (update && std::string(update) == "1") {
            fs::copy_file(shotFile, reference, fs::copy_options::overwrite_existing);
            return;
        }
        ASSERT_TRUE(fs::exists(reference)) << "no reference " << reference << "; KETTLEMOOR_UPDATE_SHOTS=1 makes it";
        Picture shot(shotFile), want(reference);
        ASSERT_TRUE(shot.surface && want.surface);
        ASSERT_EQ(shot.surface->w, want.surface->w);
        ASSERT_EQ(shot.surface->h, want.surface->h);
        int off = 0;
        for (int y = 0; y < shot.surface->h; ++y)
            for (int x = 0; x < shot.surface->w; ++x) {
                const uint8_t* a = static_cast<const uint8_t*>(shot.surface->pixels) + y * shot.surface->pitch + x * 4;
                const uint8_t* b = static_cast<const uint8_t*>(want.surface->pixels) + y * want.surface->pitch + x * 4;
                off += (std::abs(a[0] - b[0]) > 24 || std::abs(a[1] - b[1]) > 24 || std::abs(a[2] - b[2]) > 24) ? 1 : 0;
            }
        EXPECT_LE(off * 100, shot.surface->w * shot.surface->h) << name << ": " << off << " pixels differ";
    }

    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::RenderHook> hook;
};

TEST_F(FirstGuideShotTest, ThePattyBoxStepDrawsTheMaskTheHoleAndRingOnItTheFingerAndTheMessage) {
    engine::Random::InitState(20261229);
    StartGame();
    CloseAppOpenAd();
    ASSERT_TRUE(TickUntil([] { return LevelManager::Instance() && LevelManager::Instance()->IsGameRunning(); }, 1200));
    GuideManager* guides = GuideManager::Instance();
    auto* handler = dynamic_cast<GameInsideGuideHandler*>(guides->CurGuideHandler());
    ASSERT_NE(handler, nullptr);
    play::ScriptedPlayer player([this] { Tick(); });
    for (int i = 0; i < 60 * 30 && !(handler->GuideStepIndex() == 2 && play::GuideFollower::HoleCentre()); ++i) {
        if (!play::GuideFollower::TapHole(player)) player.Frames(1);
        player.Frames(5);
    }
    ASSERT_EQ(handler->GuideStepIndex(), 2);
    player.Seconds(2.5f);  // faded in, the message typed out
    ASSERT_EQ(handler->GuideStepIndex(), 2) << "the step waits for the patty box";
    auto* guideWindow = dynamic_cast<UIGuideWindow*>(handler->HeldWindow());
    ASSERT_TRUE(guideWindow && guideWindow->MainPanel());
    UIGuideBasePanel* panel = guideWindow->MainPanel();
    const engine::Vector2 hole = *play::GuideFollower::HoleCentre();
    const engine::Vector3 box = LevelManager::Instance()->StageManagerAgent->GameCamera->WorldToScreenPoint(
        LevelManager::Instance()->StageManagerAgent->FindContent(101)->transform()->position());
    EXPECT_LT(std::abs(hole.x - box.x) + std::abs(hole.y - box.y), 60.0f) << "the hole is on the patty box";
    ASSERT_NE(panel->Ring(), nullptr);
    EXPECT_LT((testkit::ScreenCentre(panel->Ring()) - hole).magnitude(), 2.0f) << "the ring is round the hole";
    ASSERT_TRUE(panel->Finger && panel->Finger->gameObject()->activeInHierarchy());
    ASSERT_TRUE(panel->Msg() && panel->Msg()->gameObject()->activeInHierarchy());
    const engine::Vector2 finger = testkit::ScreenCentre(panel->Finger.Get());
    const engine::Vector2 message = testkit::ScreenCentre(panel->Msg());
    const engine::Vector2 masked{kWidth * 0.5f, kHeight * 0.92f};  // the HUD's top band, under the mask
    const std::filesystem::path guided = Save("first_guide_patty_box");
    ExpectLikeReference(guided, "first_guide_patty_box");

    // The same frame without the guide's window, to tell what the guide drew.
    guideWindow->ObjPanel->SetActive(false);
    Tick();
    const std::filesystem::path plainFile = Save("first_guide_patty_box_plain");
    Picture shot(guided), plain(plainFile);
    ASSERT_TRUE(shot.surface && plain.surface);
    EXPECT_GT(plain.Brightness(masked), shot.Brightness(masked) + 60) << "the mask dims the stage";
    EXPECT_LT(std::abs(plain.Brightness(hole) - shot.Brightness(hole)), 3 * 24) << "the hole shows the box as it is";
    const uint8_t* a = shot.At(finger);
    const uint8_t* b = plain.At(finger);
    EXPECT_GT(std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]), 60) << "the finger not drawn";
    // The message's text: dark letters across the box's middle.
    auto letters = [&message](const Picture& picture) {
        int dark = 0;
        for (int dy = -25; dy <= 25; dy += 5)
            for (int dx = -150; dx <= 150; ++dx) dark += picture.Brightness(message + engine::Vector2(dx, dy)) < 300;
        return dark;
    };
    EXPECT_GT(letters(shot), letters(plain) + 50) << "the message's text not drawn";
}

}  // namespace
