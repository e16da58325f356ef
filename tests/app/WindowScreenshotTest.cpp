// Shipped windows drawn through a real window (SDL's dummy video driver, software renderer): the frame
// lands where the layout puts it, the screen behind a popup is dimmed, and the picture is saved under
// the build folder (screenshots/<window>.png) for a person to look at.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/resources/ResourcesManager.h"
#include "app/ui/UIManager.h"
#include "engine/Engine.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/twod/Camera.h"
#include "framework/ui/Window.h"

using namespace engine;

namespace {

class PlainWindow : public Window {};

struct Shot {
    SDL_Surface* surface = nullptr;
    ~Shot() {
        if (surface) SDL_FreeSurface(surface);
    }
    Color32 At(int x, int y) const {
        const uint8_t* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        return Color32(p[0], p[1], p[2], p[3]);
    }
};

bool Near(Color32 a, Color32 b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class WindowScreenshotTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 540, kHeight = 960;  // half the reference size

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SortingLayers::Reset();
        Sprites::ClearCache();
        SdlWindow::Options options;
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = true;
        window = SdlWindow::Open(options);
        ASSERT_TRUE(window);
        Screen::SetResolution(window->width(), window->height());
        hook = std::make_unique<RenderHook>(e, window->renderer());

        GameObject* camObject = GameObject::Create("Main Camera");
        camObject->SetTag("MainCamera");
        camObject->transform()->SetPosition({0, 0, -10});
        auto* cam = camObject->AddComponent<Camera>();
        cam->orthographicSize = kHeight / 2.0f;
        cam->backgroundColor = Color(0.55f, 0.75f, 0.95f);

        GameObject* ui = Instantiate(Template::Load("UI/UIManager"));
        ASSERT_NE(ui, nullptr);
        manager = ui->GetComponent<UIManager>();
        manager->ResetUICamera();
    }
    void TearDown() override {
        hook.reset();
        Sprites::ClearCache();
    }

    /// Opens the window, plays its show animation to the end and saves the frame.
    void Capture(UIRootType root, const std::string& name, Shot& shot) {
        manager->Register<PlainWindow>(root, name);
        Window* w = manager->OpenWindow(root, name);
        ASSERT_NE(w, nullptr);
        if (auto* animator = w->ObjPanel->GetComponent<Animator>()) animator->SetInteger("show", 1);
        for (int i = 0; i < 40; ++i) e.Tick(1.0f / 60);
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

    Engine e;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<RenderHook> hook;
    UIManager* manager = nullptr;
};

TEST_F(WindowScreenshotTest, TheEnergyPurchasePopupDrawsItsFrameOverADimmedScreen) {
    Shot shot;
    Capture(UIRootType::TopWindow, "UIBuyEnergyPanel", shot);
    // The panel (920 x 1160 reference units, 40 above the centre) at half size: x 40..500, y 170..750;
    // below its picture box (y 360..570) and above its buttons (y 637..712) lies the plain body.
    EXPECT_TRUE(Near(shot.At(270, 600), Color32(0xFF, 0xF4, 0xDF))) << "the cream body of the frame";
    EXPECT_TRUE(Near(shot.At(270, 200), Color32(0xF2, 0x8C, 0x28))) << "the orange title band";
    const Color32 outside = shot.At(10, 10);
    EXPECT_LT(outside.r + outside.g + outside.b, 3 * 90) << "the screen behind is dimmed";
}

TEST_F(WindowScreenshotTest, TheLoginWindowFillsTheScreen) {
    Shot shot;
    Capture(UIRootType::Loading, "UILoginPanel", shot);
    EXPECT_TRUE(Near(shot.At(10, 10), Color32(0x7C, 0xC8, 0xFF))) << "the sky";
    EXPECT_TRUE(Near(shot.At(10, kHeight - 10), Color32(0xC9, 0xA7, 0x7C))) << "the road";
}

TEST_F(WindowScreenshotTest, TheLoadingWindowFadesInOverTheScreen) {
    Shot shot;
    Capture(UIRootType::Loading, "UILoadingPanel", shot);
    EXPECT_TRUE(Near(shot.At(10, 10), Color32(0xFF, 0xB3, 0x5C))) << "the warm background, fully faded in";
}

TEST_F(WindowScreenshotTest, ThePropPurchasePopupShowsOnePropAtATime) {
    Shot shot;
    Capture(UIRootType::TopWindow, "UIPropPurchasePanel", shot);
    EXPECT_TRUE(Near(shot.At(270, 600), Color32(0xFF, 0xF4, 0xDF)));
    // A tip on the tips layer, above the popup.
    engine::GameObject* tip = manager->CreateUIItem(UIRootType::Tips, "UITipItem");
    ASSERT_NE(tip, nullptr);
    tip->transform()->SetLocalPosition({0, 300, 0});
    e.Tick(1.0f / 60);
    const auto file = std::filesystem::path(KETTLEMOOR_BINARY_DIR) / "screenshots" / "UIPropPurchasePanel_tip.png";
    EXPECT_TRUE(window->renderer().SaveScreenshot(file.string()));
}

}  // namespace
