// The window base: life-cycle counts as a root drives them, listener bookkeeping, the default
// animations, sprite changes and parameter access.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/Window.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class UITest : public Window {
public:
    int awakes = 0, shows = 0;
    std::string lastTitle;
    void Awake(const WindowParams& p) override {
        Window::Awake(p);
        ++awakes;
    }
    void OnShow(const WindowParams& p) override {
        Window::OnShow(p);
        ++shows;
        // Opened without parameters, the title becomes empty instead of keeping the previous one.
        lastTitle = GetParamOr<std::string>(p, 0, "");
    }
};

/// The few calls a UI root makes on a window, in its order.
class MiniRoot {
public:
    UITest* Open(const WindowParams& params) {
        // A hidden window is still held here, so opening it again skips creation and Awake and
        // goes straight to OnShow.
        if (!window) {
            window = std::make_unique<UITest>();
            GameObject* view = GameObject::CreateWithTransform("UITestPanel", std::make_unique<RectTransform>());
            // The panel starts inactive and is switched on while the window is shown; Awake runs
            // before that, with the panel already assigned.
            view->SetActive(false);
            window->ObjPanel = view;
            window->TransPanel = view->transform();
            window->Name = "UITestPanel";
            window->Awake(params);
        }
        window->OnShow(params);
        // MiniRoot keeps ownership; the pointer is good only until Close.
        return window.get();
    }
    void Hide() {
        // Does nothing when the panel is already inactive, so OnDisable is not called twice for
        // one showing.
        if (window && window->ObjPanel && window->ObjPanel->activeSelf()) window->OnDisable();
    }
    void Close() {
        // Needs an open window, since the lines below use it without a test.
        Hide();
        window->OnClose();
        // Comes after OnClose, which still needs the widgets in order to take their listeners off.
        Destroy(window->ObjPanel.Get());
        window->ObjPanel = nullptr;
        window->TransPanel = nullptr;
        window->Name.clear();
        window.reset();
    }
    std::unique_ptr<UITest> window;
};

class WindowTest : public ::testing::Test {
protected:
    Engine engine;
    LogCapture log;
    // Declared last and so destroyed first, while the engine is still there.
    MiniRoot root;
};

TEST_F(WindowTest, AwakeOnceShowOnEveryOpenAndANewControllerAfterClose) {
    UITest* w = root.Open({std::string("first")});
    EXPECT_EQ(w->awakes, 1);
    EXPECT_EQ(w->shows, 1);
    EXPECT_TRUE(w->IsActive);
    EXPECT_TRUE(w->ObjPanel->activeSelf());
    EXPECT_EQ(w->lastTitle, "first");

    root.Hide();
    EXPECT_FALSE(w->IsActive);
    EXPECT_FALSE(w->ObjPanel->activeSelf());
    EXPECT_EQ(root.Open({std::string("second")}), w);
    EXPECT_EQ(w->awakes, 1) << "hidden and opened again: no second Awake";
    EXPECT_EQ(w->shows, 2);
    EXPECT_EQ(w->lastTitle, "second");

    root.Close();
    UITest* again = root.Open({});
    // The old pointer is dead by now and a new window may get the same address, so the fresh
    // counters are the proof.
    EXPECT_EQ(again->awakes, 1) << "a closed window comes back as a new controller";
    EXPECT_EQ(again->shows, 1);
}

TEST_F(WindowTest, ButtonListenersAreBookkeptAndRemovedOnClose) {
    UITest* w = root.Open({});
    GameObject* go = GameObject::CreateWithTransform("Btn", std::make_unique<RectTransform>(), w->TransPanel);
    auto* button = go->AddComponent<Button>();
    GameObject* tgo = GameObject::CreateWithTransform("Tgl", std::make_unique<RectTransform>(), w->TransPanel);
    auto* toggle = tgo->AddComponent<Toggle>();

    std::string pressed;
    w->AddButtonClickListener(button, [&] { pressed += "a"; });
    // Adding to the same button again replaces the first action and leaves one entry in the list;
    // the null button adds none.
    w->AddButtonClickListener(button, [&] { pressed += "b"; });
    w->AddButtonClickListener(nullptr, [&] { pressed += "x"; });
    EXPECT_EQ(w->RegisteredButtons().size(), 1u);
    button->Press();
    EXPECT_EQ(pressed, "b") << "only the second action is on the button";

    bool last = false;
    w->AddToggleClickListener(toggle, [&](bool on) { last = on; });
    // Flips the current value, so the change event fires whichever state the toggle starts in.
    toggle->SetIsOn(!toggle->isOn());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "PlayToggleSound"));
    EXPECT_EQ(last, toggle->isOn());

    button->onClick().AddListener([&] { pressed += "other"; });  // added by other code
    root.Close();
    // Closing strips registered widgets of all listeners, including the one the window did not
    // add. No tick has run since Close, and the test relies on the destroyed objects still being
    // readable here.
    EXPECT_EQ(button->onClick().GetListenerCount(), 0);
    EXPECT_EQ(toggle->onValueChanged().GetListenerCount(), 0);
}

TEST_F(WindowTest, CloseListenersAndListsAfterOnClose) {
    UITest w;
    GameObject* go = GameObject::CreateWithTransform("Btn", std::make_unique<RectTransform>());
    auto* button = go->AddComponent<Button>();
    w.AddButtonClickListener(button, [] {});
    // This window never had a panel, so OnClose has to manage without one.
    w.OnClose();
    EXPECT_TRUE(w.RegisteredButtons().empty());
    EXPECT_TRUE(w.RegisteredToggles().empty());
    EXPECT_EQ(button->onClick().GetListenerCount(), 0);
}

TEST_F(WindowTest, DefaultAnimations) {
    UITest* w = root.Open({});
    EXPECT_EQ(w->ShowOpenAnime(Vector3(720, 0, 0), Vector3(0, 0, 0)), w);
    int called = 0;
    // The default close does not wait for time to pass: no tick follows, yet the panel is off and
    // the callback made on return.
    w->ShowCloseAnime(Vector3(-720, 0, 0), [&] { ++called; });
    EXPECT_FALSE(w->ObjPanel->activeSelf());
    EXPECT_FALSE(w->IsActive);
    w->ShowCloseAnime(Vector3(-720, 0, 0), [&] { ++called; });  // already hidden: still called back
    EXPECT_EQ(called, 2);
    EXPECT_TRUE(w->SendUIMessage(UIEvent::None, {}));
}

// GCC 12 inlines the bounds-checked read past the end and reports a false -Warray-bounds on it.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 13
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#endif
TEST_F(WindowTest, ParametersAreReadWithCheckedAccess) {
    WindowParams params{42, std::string("title"), 1.5f};
    ASSERT_NE(Window::GetParam<int>(params, 0), nullptr);
    EXPECT_EQ(*Window::GetParam<int>(params, 0), 42);
    EXPECT_EQ(Window::GetParam<std::string>(params, 0), nullptr) << "wrong type";
    EXPECT_EQ(Window::GetParam<int>(params, 9), nullptr) << "past the end";
    EXPECT_EQ(Window::GetParamOr<float>(params, 2, 0), 1.5f);
    // The stored value is a float; it is not converted to double, so the fallback comes back.
    EXPECT_EQ(Window::GetParamOr<double>(params, 2, -1.0), -1.0);
}
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 13
#pragma GCC diagnostic pop
#endif

TEST_F(WindowTest, ChangeImageSprite) {
    // The process id keeps test programs running side by side out of each other's folder.
    fs::path assets = fs::temp_directory_path() / ("km-window-" + std::to_string(::getpid()));
    fs::create_directories(assets / "UI/Icons");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(s, (assets / "UI/Icons/coin.png").string().c_str());
    SDL_FreeSurface(s);
    // The resource root is shared by the whole process, so it is kept here and put back at the
    // end.
    fs::path previous = Resources::Root();
    Resources::SetRoot(assets);

    UITest w;
    GameObject* go = GameObject::CreateWithTransform("Img", std::make_unique<RectTransform>());
    auto* image = go->AddComponent<Image>();
    EXPECT_FALSE(w.ChangeImageSprite("UI/Icons/coin", nullptr, true));
    // A missing file reports failure and leaves the image's sprite unset.
    EXPECT_FALSE(w.ChangeImageSprite("UI/Icons/none", image, true));
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_TRUE(w.ChangeImageSprite("UI/Icons/coin", image, true));
    ASSERT_NE(image->sprite(), nullptr);
    // The name is the last part of the path, without folder or extension.
    EXPECT_EQ(image->sprite()->name, "coin");
    // The last argument was true, so the rectangle takes the picture's pixel size, 40 by 20.
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(40, 20));

    Resources::SetRoot(previous);
    fs::remove_all(assets);
}

}  // namespace
