// The order the renderer draws in: camera, sorting group, layer, order, hierarchy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayers.h"
#include "engine/twod/Camera.h"
#include "engine/twod/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Builds small scenes of sprites, groups, skeletons and canvases, has DrawList::Collect gather
// them and compares the names of the collected objects, first drawn first, with the expected list.
// Only the order is tested, so no window is opened. Names link the two halves: the helper that
// makes a sprite names its object, and the helper that reads the list returns those names. Several
// tests change the scene and collect again, so a later list depends on the steps before it.
class DrawOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        // World sprites need an enabled camera: without one Collect returns none of them, as the
        // last test checks.
        cam->AddComponent<Camera>();
    }
    // Sorting layers are reached through static calls, not through the fixture's engine, so a
    // layer one test adds is cleared here before the next test.
    void TearDown() override { SortingLayers::Reset(); }

    // Creation order matters to callers: sprites with equal layer and order are listed in
    // hierarchy order, and a null parent puts the object at the root.
    SpriteRenderer* Sprite(const std::string& name, const std::string& layer, int order, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        auto* sr = go->AddComponent<SpriteRenderer>();
        // A renderer without a sprite is left out of the list, so even a test that looks only at
        // names needs a picture.
        sr->sprite = Sprites::Placeholder(name);
        sr->sortingLayerName = layer;
        sr->sortingOrder = order;
        return sr;
    }

    // A canvas or a skeleton also shows up as one name, that of the object its item's component
    // sits on.
    static std::vector<std::string> Drawn() {
        std::vector<DrawItem> items;
        DrawList::Collect(items);
        std::vector<std::string> names;
        for (const auto& i : items) names.push_back(i.component->gameObject()->name());
        return names;
    }

    // Being a member, the engine exists before SetUp creates objects and outlives TearDown;
    // googletest builds a new fixture for each test.
    Engine engine;
};

using Names = std::vector<std::string>;

TEST_F(DrawOrderTest, LayerThenOrderThenHierarchy) {
    Sprite("ui", "UI", -5);
    Sprite("top", "TopWindow", -100);
    Sprite("front", "Default", 10);
    Sprite("back", "Default", -1);
    // Same layer and same order: the one created first comes first in the hierarchy and is drawn
    // first.
    Sprite("tieFirst", "Default", 3);
    Sprite("tieSecond", "Default", 3);
    Sprite("unknownLayer", "NoSuchLayer", 0);  // counts as Default
    EXPECT_EQ(Drawn(), (Names{"back", "unknownLayer", "tieFirst", "tieSecond", "front", "ui", "top"}));

    // An added layer goes above the existing ones, so even order -1000 on it is drawn after
    // TopWindow.
    SortingLayers::Add("Overlay");
    Sprite("overlay", "Overlay", -1000);
    EXPECT_EQ(Drawn().back(), "overlay");
}

TEST_F(DrawOrderTest, HierarchyOrderIsDepthFirstAndFollowsSiblingIndex) {
    SpriteRenderer* parent = Sprite("parent", "Default", 0);
    Sprite("child", "Default", 0, parent->transform());
    SpriteRenderer* second = Sprite("second", "Default", 0);
    EXPECT_EQ(Drawn(), (Names{"parent", "child", "second"}));
    // Orders are all 0, so the sibling index alone decides; the child stays right behind its
    // parent.
    second->transform()->SetAsFirstSibling();
    EXPECT_EQ(Drawn(), (Names{"second", "parent", "child"}));
}

TEST_F(DrawOrderTest, SortingGroupSortsItsRenderersAsOneUnit) {
    // A customer (group order 5) with a body and a hat that sort among themselves.
    GameObject* customer = GameObject::Create("customer");
    auto* group = customer->AddComponent<SortingGroup>();
    // The group's 5 falls between table at 4 and food at 6. The 100 and -100 inside count only
    // between hat and body.
    group->sortingOrder = 5;
    Sprite("hat", "Default", 100, customer->transform());
    Sprite("body", "Default", -100, customer->transform());
    Sprite("table", "Default", 4);
    Sprite("food", "Default", 6);
    EXPECT_EQ(Drawn(), (Names{"table", "body", "hat", "food"}));

    // The group's layer moves both sprites past food, though their own layer is still Default.
    group->sortingLayerName = "UI";
    EXPECT_EQ(Drawn(), (Names{"table", "food", "body", "hat"}));
    group->SetEnabled(false);  // back to their own orders
    EXPECT_EQ(Drawn(), (Names{"body", "table", "food", "hat"}));
}

TEST_F(DrawOrderTest, ANestedSortingGroupSortsInsideItsParentGroup) {
    // A station (group order 150) with its counter at -10 and food in a group of its own at 0: the food
    // lies on the counter, and the whole station still sorts as one among the others.
    GameObject* station = GameObject::Create("station");
    station->AddComponent<SortingGroup>()->sortingOrder = 150;
    Sprite("counter", "Default", -10, station->transform());
    GameObject* food = GameObject::Create("food", station->transform());
    // This 0 is compared with the counter's -10, not with the floor's 149, which only the
    // station's 150 meets.
    food->AddComponent<SortingGroup>()->sortingOrder = 0;
    Sprite("bun", "Default", 5, food->transform());
    Sprite("patty", "Default", -5, food->transform());
    Sprite("floor", "Default", 149);
    Sprite("front", "Default", 151);
    EXPECT_EQ(Drawn(), (Names{"floor", "counter", "patty", "bun", "front"}));

    food->GetComponent<SortingGroup>()->sortingOrder = -20;  // under the counter, still inside the station
    EXPECT_EQ(Drawn(), (Names{"floor", "patty", "bun", "counter", "front"}));

    food->GetComponent<SortingGroup>()->sortingOrder = 200;
    // At the root, 200 is compared with the station's 150 and front's 151, so the food is drawn
    // last.
    food->GetComponent<SortingGroup>()->sortAtRoot = true;  // out of the station: above what is in front of it
    EXPECT_EQ(Drawn(), (Names{"floor", "counter", "front", "patty", "bun"}));
}

TEST_F(DrawOrderTest, SkipsInactiveDisabledAndSpriteless) {
    Sprite("shown", "Default", 0);
    Sprite("inactive", "Default", 0)->gameObject()->SetActive(false);
    Sprite("disabled", "Default", 0)->SetEnabled(false);
    // This renderer is active and enabled; the null sprite alone keeps it out.
    Sprite("empty", "Default", 0)->sprite = nullptr;
    SpriteRenderer* parent = Sprite("parentOff", "Default", 0);
    Sprite("childOfInactive", "Default", 0, parent->transform());
    parent->gameObject()->SetActive(false);
    EXPECT_EQ(Drawn(), (Names{"shown"}));
}

TEST_F(DrawOrderTest, SkeletonSortsByItsMeshRenderer) {
    Sprite("floor", "Default", 10);
    GameObject* avatar = GameObject::Create("avatar");
    auto* mesh = avatar->AddComponent<MeshRenderer>();
    avatar->AddComponent<SkeletonRenderer>();
    mesh->sortingOrder = 30;
    Sprite("plate", "Default", 20);
    EXPECT_EQ(Drawn(), (Names{"floor", "plate", "avatar"}));
    mesh->sortingOrder = 0;
    EXPECT_EQ(Drawn(), (Names{"avatar", "floor", "plate"}));
    // Switching off the mesh renderer hides the skeleton, although its SkeletonRenderer stays
    // enabled.
    mesh->SetEnabled(false);
    EXPECT_EQ(Drawn(), (Names{"floor", "plate"}));
}

TEST_F(DrawOrderTest, CanvasesSortWithSpritesByCameraLayerAndOrder) {
    // The camera argument also picks the render mode: null makes an overlay canvas.
    auto canvas = [](const char* name, const char* layer, int order, Camera* camera, Transform* parent = nullptr) {
        GameObject* go = GameObject::CreateWithTransform(name, std::make_unique<RectTransform>(), parent);
        auto* c = go->AddComponent<Canvas>();
        c->SetRenderMode(camera ? RenderMode::ScreenSpaceCamera : RenderMode::ScreenSpaceOverlay);
        c->SetWorldCamera(camera);
        c->SetSortingLayerName(layer);
        c->SetSortingOrder(order);
        return c;
    };
    Camera* main = Camera::main();
    GameObject* uiCamObject = GameObject::Create("UICamera");
    auto* uiCamera = uiCamObject->AddComponent<Camera>();
    // Camera depth outranks layer: guide, on Default, is still drawn after topSprite on TopWindow.
    uiCamera->depth = 1;

    // Overlay canvases come after all cameras' items, so -100 does not move this one forward.
    canvas("overlay", "Default", -100, nullptr);
    canvas("hud", "UI", 0, main);
    Sprite("topSprite", "TopWindow", 0);
    Sprite("stage", "Default", 50);
    Canvas* window = canvas("window", "UI", 5, main);
    Canvas* nested = canvas("nested", "Default", -50, main, window->transform());
    canvas("guide", "Default", 0, uiCamera);  // drawn after everything the main camera draws
    // A nested canvas without override sorting draws inside its parent's item.
    EXPECT_EQ(Drawn(), (Names{"stage", "hud", "window", "topSprite", "guide", "overlay"}));
    // With its own sorting, nested becomes a separate item: Default at -50, ahead of stage at 50.
    nested->SetOverrideSorting(true);
    EXPECT_EQ(Drawn(), (Names{"nested", "stage", "hud", "window", "topSprite", "guide", "overlay"}));
    // A disabled canvas hides its own graphics; the nested one then stands alone.
    window->SetEnabled(false);
    EXPECT_EQ(Drawn(), (Names{"nested", "stage", "hud", "topSprite", "guide", "overlay"}));
    // Deactivating the parent object, unlike disabling its canvas, takes the nested canvas away
    // too.
    window->gameObject()->SetActive(false);
    EXPECT_EQ(Drawn(), (Names{"stage", "hud", "topSprite", "guide", "overlay"}));
}

TEST_F(DrawOrderTest, NothingWorldIsDrawnWithoutACamera) {
    Sprite("a", "Default", 0);
    for (Camera* c : Camera::allCameras()) c->SetEnabled(false);
    EXPECT_TRUE(Drawn().empty());
}

}  // namespace
