// The window manager: a window's life cycle through UIManager, the roots' order of ticking, the
// screen fitting, UI items, and the binding of the roots after a scene load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/event/SSP_RefreshScreenSize.h"
#include "app/ui/MatchResolution.h"
#include "app/view/UITipsPanel.h"
#include "engine/SceneManager.h"
#include "engine/twod/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "framework/event/EventManager.h"
#include "framework/pool/BaseFactory.h"
#include "tests/app/UIShellFixture.h"

using namespace uishell;
using engine::LogLevel;

namespace {

using Strings = std::vector<std::string>;

// Runs the shipped UIManager against three plain panel templates in the scratch folder. SetUp
// registers no window: each test registers the names it opens, under the roots it needs. The steps
// of all probe windows go into one list, so a test can compare the order across windows too.
class UIManagerTest : public UIShellFixture {
protected:
    // The base SetUp comes first because it sets the scratch folder that WritePanel writes into
    // and reads the template that MakeManager instantiates. Before it, root is an empty path and
    // WritePanel would write into the working directory.
    void SetUp() override {
        UIShellFixture::SetUp();
        WritePanel("UIGamePanel");
        WritePanel("UIGoalPanel");
        WritePanel("UIConfigPanel");
        manager = MakeManager();
        ASSERT_NE(manager, nullptr);
    }
    // The number travels as the first window parameter and comes back in lastShowParam. Its
    // default, -1, is also what the probe records when it gets no int, so a test that checks the
    // parameter has to pass another value. Null means that the window did not open or is not a
    // ProbeWindow.
    ProbeWindow* Open(UIRootType root, const std::string& name, int param = -1) {
        return dynamic_cast<ProbeWindow*>(manager->OpenWindow(root, name, true, {param}));
    }
    // The last child is drawn on top, which is how the tests see that opening a window brings it
    // forward. Null for a root without children.
    engine::Transform* LastChildOf(UIRootType root) {
        engine::Transform* t = manager->GetUIRoot(root);
        return t->childCount() ? t->GetChild(t->childCount() - 1) : nullptr;
    }

    UIManager* manager = nullptr;
};

// Covers the seven kinds, 0 to 6. The order comparison starts with kind 2 against kind 1, because
// kind 0 is drawn on the sorting layer "UI" and shares no layer with the rest.
TEST_F(UIManagerTest, RootsAreFoundByNameAndKind) {
    for (int type = 0; type <= 6; ++type) {
        UIRoot* root = manager->GetRoot(static_cast<UIRootType>(type));
        ASSERT_NE(root, nullptr) << type;
        EXPECT_EQ(manager->GetUIRoot(static_cast<UIRootType>(type)), root->transform());
    }
    EXPECT_NE(dynamic_cast<UITopWindowRoot*>(manager->GetRoot(UIRootType::TopWindow)), nullptr);
    EXPECT_NE(dynamic_cast<UIMaskRoot*>(manager->GetRoot(UIRootType::Mask)), nullptr);
    // The layers sharing "TopWindow" draw in the order of their kinds.
    for (int type = 2; type <= 6; ++type)
        EXPECT_GT(manager->GetUIRootSortingOrder(static_cast<UIRootType>(type)),
                  manager->GetUIRootSortingOrder(static_cast<UIRootType>(type - 1)));
}

TEST_F(UIManagerTest, RegisteringTwiceKeepsTheFirstClass) {
    manager->Register<ProbeWindow>(UIRootType::Window, "UIGamePanel");
    manager->Register<OtherProbeWindow>(UIRootType::Window, "UIGamePanel");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "已经注册过当前 UI：UIGamePanel"));
    Window* window = manager->OpenWindow(UIRootType::Window, "UIGamePanel");
    ASSERT_NE(window, nullptr);
    // OtherProbeWindow derives from ProbeWindow, so a cast to the base would succeed for either
    // class; this cast tells which registration won.
    EXPECT_EQ(dynamic_cast<OtherProbeWindow*>(window), nullptr);
}

TEST_F(UIManagerTest, OpeningTwiceMakesOneWindowShownTwiceOnTop) {
    manager->Register<ProbeWindow>(UIRootType::Window, "UIGamePanel");
    manager->Register<ProbeWindow>(UIRootType::Window, "UIGoalPanel");
    ProbeWindow* game = Open(UIRootType::Window, "UIGamePanel", 1);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(LastChildOf(UIRootType::Window), game->TransPanel.Get());
    EXPECT_TRUE(game->IsActive);
    EXPECT_TRUE(game->ObjPanel->activeSelf());
    EXPECT_EQ(game->Name, "UIGamePanel");

    Open(UIRootType::Window, "UIGoalPanel");
    EXPECT_NE(LastChildOf(UIRootType::Window), game->TransPanel.Get());
    // The same window is reused, moved to the end of its siblings and shown with the new
    // parameter. The steps below hold a second OnShow with no Awake and no OnDisable before it, so
    // OnShow must cope with being called on a window that is already shown.
    EXPECT_EQ(Open(UIRootType::Window, "UIGamePanel", 2), game);
    EXPECT_EQ(LastChildOf(UIRootType::Window), game->TransPanel.Get());
    EXPECT_EQ(game->lastShowParam, 2);
    EXPECT_EQ(Steps(), (Strings{"UIGamePanel:Awake", "UIGamePanel:OnShow", "UIGoalPanel:Awake", "UIGoalPanel:OnShow",
                                "UIGamePanel:OnShow"}));
}

TEST_F(UIManagerTest, HiddenWindowReopensWithoutASecondAwake) {
    manager->Register<ProbeWindow>(UIRootType::Window, "UIGamePanel");
    ProbeWindow* game = Open(UIRootType::Window, "UIGamePanel", 1);
    // With false as the last argument the window is hidden but kept: it goes inactive, yet
    // FindWindow still returns it and the next opening runs OnShow alone.
    manager->CloseWindow(UIRootType::Window, "UIGamePanel", true, false);
    EXPECT_FALSE(game->IsActive);
    EXPECT_FALSE(game->ObjPanel->activeSelf());
    EXPECT_EQ(manager->FindWindow(UIRootType::Window, "UIGamePanel"), game);

    // Hiding again, or by the controller on another root, changes nothing more.
    manager->CloseWindow(UIRootType::TopWindow, game, true, false);
    EXPECT_EQ(Open(UIRootType::Window, "UIGamePanel", 5), game);
    EXPECT_EQ(game->lastShowParam, 5);
    EXPECT_TRUE(game->IsActive);
    // One OnDisable for two calls of CloseWindow: the second call ran no step.
    EXPECT_EQ(Steps(),
              (Strings{"UIGamePanel:Awake", "UIGamePanel:OnShow", "UIGamePanel:OnDisable", "UIGamePanel:OnShow"}));
}

TEST_F(UIManagerTest, UnregisteringAShownWindowClosesItAndDestroysItsView) {
    manager->Register<ProbeWindow>(UIRootType::Window, "UIGamePanel");
    ProbeWindow* game = Open(UIRootType::Window, "UIGamePanel");
    // A handle of its own, so the view can be followed after UnRegister without touching game
    // again. It turns false once the object is really destroyed.
    engine::Ref<engine::GameObject> view = game->ObjPanel;
    manager->UnRegister(UIRootType::Window, "UIGamePanel");
    EXPECT_EQ(Steps(),
              (Strings{"UIGamePanel:Awake", "UIGamePanel:OnShow", "UIGamePanel:OnDisable", "UIGamePanel:OnClose"}));
    // UnRegister only requests the destruction; the object can still be reached until the tick
    // below carries it out.
    EXPECT_TRUE(view->IsDestroyRequested());
    Tick();
    EXPECT_FALSE(view);
    EXPECT_EQ(manager->FindWindow(UIRootType::Window, "UIGamePanel"), nullptr);
    EXPECT_EQ(manager->OpenWindow(UIRootType::Window, "UIGamePanel"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "当前 UI 还没有进行注册：UIGamePanel"));
    auto* panels = ResourcesManager::Instance()->GetFactoryManager()->GetFactory(FactoryType::UIPanel);
    // The panel must not wait in the factory's queue: its object is destroyed, and a later opening
    // would be handed a dead view.
    EXPECT_EQ(static_cast<BaseFactory*>(panels)->QueuedCount("UIGamePanel"), 0);

    // Registered again, it is built anew from the template.
    manager->Register<ProbeWindow>(UIRootType::Window, "UIGamePanel");
    // Emptied so that the comparison at the end sees only the second life, which must start with
    // Awake again.
    Steps().clear();
    ProbeWindow* again = Open(UIRootType::Window, "UIGamePanel");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->ObjPanel.Get(), nullptr);
    EXPECT_EQ(Steps(), (Strings{"UIGamePanel:Awake", "UIGamePanel:OnShow"}));
}

TEST_F(UIManagerTest, PreloadLeavesTheWindowCreatedAndHidden) {
    manager->Register<ProbeWindow>(UIRootType::TopWindow, "UIConfigPanel");
    // Preloading runs the whole opening and then hides the window, so OnShow is called once here
    // and again at the real opening. A window's OnShow has to allow for that extra call.
    manager->PreloadWindow(UIRootType::TopWindow, "UIConfigPanel");
    auto* config = dynamic_cast<ProbeWindow*>(manager->FindWindow(UIRootType::TopWindow, "UIConfigPanel"));
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->IsActive);
    EXPECT_FALSE(config->ObjPanel->activeSelf());
    Open(UIRootType::TopWindow, "UIConfigPanel");
    EXPECT_TRUE(config->IsActive);
    EXPECT_EQ(Steps(), (Strings{"UIConfigPanel:Awake", "UIConfigPanel:OnShow", "UIConfigPanel:OnDisable",
                                "UIConfigPanel:OnShow"}));
}

// A window is known by its root and its name together: a name registered under Window can be
// neither found nor opened under TopWindow.
TEST_F(UIManagerTest, WindowsBelongToTheirRoot) {
    manager->Register<ProbeWindow>(UIRootType::Window, "UIGamePanel");
    Window* game = Open(UIRootType::Window, "UIGamePanel");
    EXPECT_EQ(manager->FindWindow(UIRootType::Window, "UIGamePanel"), game);
    EXPECT_EQ(manager->FindWindow(UIRootType::TopWindow, "UIGamePanel"), nullptr);
    EXPECT_EQ(manager->OpenWindow(UIRootType::TopWindow, "UIGamePanel"), nullptr);
    EXPECT_EQ(game->TransPanel->parent(), manager->GetUIRoot(UIRootType::Window));

    // A value outside the seven roots.
    const auto unknown = static_cast<UIRootType>(7);
    // One past the last kind. The lookups of a transform and of a sorting order fall back to the
    // manager's own transform and to 0, while the calls that would create something return null.
    EXPECT_EQ(manager->GetUIRoot(unknown), manager->transform());
    EXPECT_EQ(manager->GetUIRootSortingOrder(unknown), 0);
    EXPECT_EQ(manager->OpenWindow(unknown, "UIGamePanel"), nullptr);
    EXPECT_EQ(manager->CreateUIItem(unknown, "UITestItem"), nullptr);
}

TEST_F(UIManagerTest, AWindowWithoutTemplateIsNotCreated) {
    manager->Register<ProbeWindow>(UIRootType::Window, "UIMissingPanel");
    // The missing template comes to light at opening: the failure is logged with the window's
    // name, nothing is kept for FindWindow, and no Awake runs.
    EXPECT_EQ(manager->OpenWindow(UIRootType::Window, "UIMissingPanel"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "创建 UI 窗口失败：UIMissingPanel"));
    EXPECT_EQ(manager->FindWindow(UIRootType::Window, "UIMissingPanel"), nullptr);
    EXPECT_TRUE(Steps().empty());
}

/// A window that names its view component, as the game's windows do.
class TipsLikeWindow : public ProbeWindow {
public:
    using ViewType = UITipsPanel;
};

TEST_F(UIManagerTest, ATemplateWithoutItsWindowComponentIsNamedInTheLog) {
    // The mask window's template where the tips window's belongs, and the right one beside it.
    Write(
        "UI/Panel/UITipsPanel.json",
        R"({"name": "UITipsPanel", "active": false, "components": [{"type": "RectTransform"}, {"type": "UIMaskPanel"}]})");
    // This template's name differs from its component's, which shows that the check goes by the
    // ViewType of the window class and not by the window's name.
    Write(
        "UI/Panel/UIRightPanel.json",
        R"({"name": "UIRightPanel", "active": false, "components": [{"type": "RectTransform"}, {"type": "UITipsPanel"}]})");
    manager->Register<TipsLikeWindow>(UIRootType::Tips, "UITipsPanel");
    manager->Register<TipsLikeWindow>(UIRootType::Tips, "UIRightPanel");

    ASSERT_NE(manager->OpenWindow(UIRootType::Tips, "UITipsPanel"), nullptr) << "still opens: the window copes";
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Window template \"UI/Panel/UITipsPanel\" lacks the window component "
                             "UITipsPanel (another window's template in its place?)"));
    // From here on nothing at all may be logged, not even at Info level.
    log.Clear();
    ASSERT_NE(manager->OpenWindow(UIRootType::Tips, "UIRightPanel"), nullptr);
    manager->Register<ProbeWindow>(UIRootType::Tips, "UIGamePanel");  // names no view: not checked
    ASSERT_NE(manager->OpenWindow(UIRootType::Tips, "UIGamePanel"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(UIManagerTest, UpdateTicksShownWindowsRootByRootInCreationOrder) {
    // The order of registering differs from both the order of opening and the expected ticking, so
    // the result cannot come from it.
    manager->Register<ProbeWindow>(UIRootType::Tips, "UIGamePanel");
    manager->Register<ProbeWindow>(UIRootType::Window, "UIGoalPanel");
    manager->Register<ProbeWindow>(UIRootType::Window, "UIConfigPanel");
    manager->Register<ProbeWindow>(UIRootType::TopWindow, "UIConfigPanel");
    Open(UIRootType::Tips, "UIGamePanel");
    Open(UIRootType::Window, "UIConfigPanel");
    Open(UIRootType::Window, "UIGoalPanel");
    Open(UIRootType::TopWindow, "UIConfigPanel");
    Open(UIRootType::Window, "UIConfigPanel");  // shown again: its place in the ticking stays
    // This leaves two windows named UIConfigPanel, one shown under Window and one closed under
    // TopWindow. A single UIConfigPanel step in the result also proves that the closed one is
    // passed over.
    manager->CloseWindow(UIRootType::TopWindow, "UIConfigPanel");
    Steps().clear();
    // Called directly, for exactly one round. UIConfigPanel comes before UIGoalPanel because it
    // was created first, though it was also shown last. UIGamePanel was opened before them both,
    // yet ticks after them because the Tips root comes after Window.
    manager->OnUpdate();
    EXPECT_EQ(Steps(), (Strings{"UIConfigPanel:OnUpdate", "UIGoalPanel:OnUpdate", "UIGamePanel:OnUpdate"}));
}

// A screen size and the matchWidthOrHeight expected for it. The values used are 0 and 1, both
// exact as floats, so EXPECT_EQ can compare them.
struct ScreenCase {
    int width, height;
    float match;
};

TEST_F(UIManagerTest, TheLoadingRootMatchesTheScreenShape) {
    auto* scaler = manager->GetRoot(UIRootType::Loading)->GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    // Width over height is 0.5625, 0.75 and 0.45: the two slimmer screens give 1 and the broad one
    // gives 0.
    for (const ScreenCase c : {ScreenCase{1080, 1920, 1}, ScreenCase{1536, 2048, 0}, ScreenCase{720, 1600, 1}}) {
        // Neither of the expected results, so a call that changes nothing cannot pass on the value
        // left by the case before.
        scaler->SetMatchWidthOrHeight(0.5f);
        engine::Screen::SetResolution(c.width, c.height);
        Utils::MatchResolution(UIRootType::Loading);
        EXPECT_EQ(scaler->matchWidthOrHeight(), c.match) << c.width << "x" << c.height;
    }
    // At start and on every screen refresh the manager fits it by itself.
    engine::Screen::SetResolution(1536, 2048);
    scaler->SetMatchWidthOrHeight(0.5f);
    // SetUp made the manager without ticking, so this is its first frame and its start step runs
    // here, with the size set above.
    Tick();
    EXPECT_EQ(scaler->matchWidthOrHeight(), 0);
    engine::Screen::SetResolution(1080, 1920);
    // No tick follows, so the manager's handler has to run inside Trigger.
    EventManager::Instance()->TriggerEvent<Kettlemoor::SSP_RefreshScreenSize>()->Trigger();
    EXPECT_EQ(scaler->matchWidthOrHeight(), 1);
}

TEST_F(UIManagerTest, UIItemsArePlacedAtTheRootsOrigin) {
    // The template sits at 40, -30 with a scale of 2, so the zero position and unit scale below
    // can come only from CreateUIItem overriding it.
    WriteItem("UITestItem");
    engine::GameObject* item = manager->CreateUIItem(UIRootType::Tips, "UITestItem");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->transform()->parent(), manager->GetUIRoot(UIRootType::Tips));
    EXPECT_EQ(item->transform()->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(item->transform()->localScale(), engine::Vector3(1, 1, 1));

    // An empty name is refused with a message of its own. A name without a template gives null
    // too, so callers have to check the result.
    EXPECT_EQ(manager->CreateUIItem(UIRootType::Tips, ""), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "当前对象名称为空！！！"));
    EXPECT_EQ(manager->CreateUIItem(UIRootType::Tips, "UINoSuchItem"), nullptr);
}

TEST_F(UIManagerTest, RootsFollowTheCameraAndEventSystemOfEachLoadedScene) {
    manager->Register<ProbeWindow>(UIRootType::TopWindow, "UIGamePanel");
    Window* game = Open(UIRootType::TopWindow, "UIGamePanel");
    // Added by hand to see that a canvas inside a window gets the new camera as well, not just
    // those of the roots.
    engine::Canvas* own = game->ObjPanel->AddComponent<engine::Canvas>();  // a window's own canvas

    // This scene brings a tagged camera and an event system, the next one neither, so the two
    // loads show the binding being set and then cleared.
    Write("Scenes/WithCamera.json", R"({"roots": [
        {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]}]})");
    Write("Scenes/Bare.json", R"({"roots": [{"name": "Floor"}]})");
    // The roots are checked straight after the load with no tick between, so the rebinding must be
    // complete when LoadScene returns.
    ASSERT_TRUE(engine::SceneManager::LoadScene("WithCamera"));
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    for (int type = 0; type <= 6; ++type) {
        UIRoot* root = manager->GetRoot(static_cast<UIRootType>(type));
        EXPECT_EQ(root->UICamera(), camera);
        EXPECT_EQ(root->CanvasCached()->worldCamera(), camera);
        EXPECT_EQ(root->CanvasCached()->renderMode(), engine::RenderMode::ScreenSpaceCamera);
        EXPECT_EQ(root->CanvasCached()->sortingLayerName(), type == 0 ? "UI" : "TopWindow");
    }
    EXPECT_EQ(own->worldCamera(), camera);
    EXPECT_EQ(manager->FindWindow(UIRootType::TopWindow, "UIGamePanel"), game);  // windows survive the load
    EXPECT_TRUE(game->ObjPanel);

    ASSERT_TRUE(engine::SceneManager::LoadScene("Bare"));
    // Null, not the camera of the scene just left: a root has to drop its old camera even when the
    // new scene offers none in its place.
    EXPECT_EQ(manager->GetRoot(UIRootType::Window)->UICamera(), nullptr);
    EXPECT_EQ(manager->GetRoot(UIRootType::Window)->CanvasCached()->worldCamera(), nullptr);
}

}  // namespace
