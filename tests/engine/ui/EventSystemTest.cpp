// Raycast order and blocking, click versus drag, enter/exit and the button's hooks.

#include "engine/ui/Mask.h"
#include "tests/engine/ui/UiTestUtil.h"

using namespace uitest;

namespace {

// The middle of the 400 x 800 test screen, where an element with anchored position (0, 0) on a
// full-screen canvas lies.
const Vector2 kCentre{200, 400};

// Puts a button on a lower canvas and a full-screen image on a higher one. As set up, the image
// takes each tap meant for the button, so the tests about the button itself first switch the mask
// off.
class EventSystemTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        window = MakeCanvas("Window", "UI", 0);
        button = MakeButton("Button", window, {0, 0}, {100, 50}, &clicks);
        top = MakeCanvas("Top", "TopWindow", 0);
        mask = MakeRect("Mask", top, {0, 0}, {0, 0});
        // Anchors at opposite corners with a size delta of zero stretch the rect over the whole
        // canvas.
        mask->SetAnchorMin({0, 0});
        mask->SetAnchorMax({1, 1});
        maskImage = mask->gameObject()->AddComponent<Image>();
    }
    Canvas* window = nullptr;
    Canvas* top = nullptr;
    Button* button = nullptr;
    RectTransform* mask = nullptr;
    Image* maskImage = nullptr;
    int clicks = 0;
};

// One way of changing the setup and the button clicks expected after a tap. The change is a plain
// function pointer, so it cannot capture anything and gets the fixture as its argument.
struct PassCase {
    const char* name;
    void (*change)(EventSystemTest&);
    int clicks;
};

// The case lambdas are not members of the fixture and cannot reach its protected fields, so these
// public accessors hand them out.
class MaskPassTest : public EventSystemTest, public ::testing::WithParamInterface<PassCase> {
    friend struct PassCase;

public:
    RectTransform* maskRect() { return mask; }
    Image* image() { return maskImage; }
    Canvas* topCanvas() { return top; }
    RectTransform* Rect(const char* name, Vector2 pos, Vector2 size) { return MakeRect(name, mask, pos, size); }
};

TEST_P(MaskPassTest, TopWindowMaskBlocksTheButtonUnlessItLetsThePointerThrough) {
    GetParam().change(*this);
    Tap(kCentre);
    EXPECT_EQ(clicks, GetParam().clicks);
}

// The lambda captures nothing and so converts to the function pointer in PassCase. The downcast
// holds because the test body passes its own MaskPassTest, and the void cast covers an empty body
// that never uses t. Commas in a body must stand inside parentheses, since braces do not keep the
// preprocessor from splitting arguments.
#define KM_CASE(name, clicks, body)                         \
    PassCase {                                              \
        name,                                               \
            [](EventSystemTest& base) {                     \
                auto& t = static_cast<MaskPassTest&>(base); \
                (void)t;                                    \
                body;                                       \
            },                                              \
            clicks                                          \
    }

// A case expects 0 when the mask still takes the tap. The 120 x 60 hole covers the 100 x 50 button
// when centred on it, but the same hole 200 units higher leaves the button blocked. The last
// argument turns case names into test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaskPassTest,
    ::testing::Values(
        KM_CASE("MaskAsItIs", 0, {}),
        KM_CASE("CanvasGroupNotBlocking", 1,
                t.maskRect()->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false)),
        KM_CASE("GroupAboveNotBlocking", 1,
                t.topCanvas()->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false)),
        KM_CASE("NotARaycastTarget", 1, t.image()->SetRaycastTarget(false)),
        KM_CASE("MaskHidden", 1, t.maskRect()->gameObject()->SetActive(false)),
        KM_CASE("MaskImageDisabled", 1, t.image()->SetEnabled(false)),
        KM_CASE("TopCanvasOnALowerLayer", 1, t.topCanvas()->SetSortingLayerName("Default")),
        KM_CASE("TopRaycasterOff", 1, t.topCanvas()->gameObject()->AddComponent<GraphicRaycaster>()->SetEnabled(false)),
        KM_CASE("HoleOverTheButton", 1, t.Rect("Hole", {0, 0}, {120, 60})->gameObject()->AddComponent<HoleCut>()),
        KM_CASE("HoleElsewhere", 0, t.Rect("Hole", {0, 200}, {120, 60})->gameObject()->AddComponent<HoleCut>())),
    [](const ::testing::TestParamInfo<PassCase>& info) { return std::string(info.param.name); });

#undef KM_CASE

TEST_F(EventSystemTest, SortingOrderThenHierarchyDecideWhichButtonIsHit) {
    mask->gameObject()->SetActive(false);
    int lowClicks = 0, highClicks = 0;
    Canvas* low = MakeCanvas("Low", "UI", 3);
    Canvas* high = MakeCanvas("High", "UI", 5);
    MakeButton("LowButton", low, {0, 0}, {100, 50}, &lowClicks);
    MakeButton("HighButton", high, {0, 0}, {100, 50}, &highClicks);
    Tap(kCentre);
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks + clicks, 0);

    high->SetSortingOrder(1);  // now "Low" (3) is on top; "Window" (0) below both
    Tap(kCentre);
    EXPECT_EQ(lowClicks, 1);

    // Inside one canvas the last drawn sibling is hit; moving one to the end changes that.
    int aClicks = 0, bClicks = 0;
    // The TopWindow sorting layer comes above UI, so this canvas wins although its order of 0 is
    // below Low's 3.
    Canvas* same = MakeCanvas("Same", "TopWindow", 0);
    Button* a = MakeButton("A", same, {0, 0}, {100, 50}, &aClicks);
    MakeButton("B", same, {0, 0}, {100, 50}, &bClicks);
    Tap(kCentre);
    EXPECT_EQ(bClicks, 1);
    a->transform()->SetAsLastSibling();
    Tap(kCentre);
    EXPECT_EQ(aClicks, 1);

    std::vector<RaycastResult> hits;
    PointerEventData data;
    data.position = kCentre;
    eventSystem->RaycastAll(data, hits);
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.gameObject->name());
    // The full hit list runs front to back: sorting layer first, then sorting order, then the last
    // sibling first. A precedes B because it was moved to the end.
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "LowButton", "HighButton", "Button"}));
}

TEST_F(EventSystemTest, ClickVersusDragByThreshold) {
    mask->gameObject()->SetActive(false);
    Recorder* list = Record(MakeRect("List", window, {0, 200}, {300, 200}));
    list->gameObject()->AddComponent<Image>();
    RectTransform* item = MakeRect("Item", list, {0, 0}, {100, 50});
    item->gameObject()->AddComponent<Image>();
    // The item declines drags, so a drag that starts on it goes to the list, its parent. This is
    // why "potential" is logged by List right after the item's own "down".
    Record(item)->drags = false;
    item->gameObject()->AddComponent<Button>()->onClick().AddListener([this] { ++clicks; });
    const Vector2 p{200, 600};

    eventSystem->SetPixelDragThreshold(10);
    Down(p);
    MoveTo(p + Vector2{9, 0});  // below the threshold: still a press
    Up(p + Vector2{9, 0});
    EXPECT_EQ(clicks, 1);
    // Enter and exit reach the item and its parent, child first, while down, up and click stay
    // with the item. The release also ends the hover, so each later press starts with new enter
    // events.
    EXPECT_EQ(events, (std::vector<std::string>{"Item:enter", "List:enter", "Item:down", "List:potential", "Item:up",
                                                "Item:click", "Item:exit", "List:exit"}));

    events.clear();
    Down(p);
    // 20 pixels exceed the threshold of 10. The list's "begin" comes before the item's "up", and
    // no click follows even though the pointer never leaves the item's 50-pixel height.
    MoveTo(p + Vector2{0, 20});  // a drag: the item's press ends, the list takes the drag
    MoveTo(p + Vector2{0, 24});
    Up(p + Vector2{0, 24});  // released over the item, but it was a drag: no click
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events,
              (std::vector<std::string>{"Item:enter", "List:enter", "Item:down", "List:potential", "List:begin",
                                        "Item:up", "List:drag", "List:drag", "List:end", "Item:exit", "List:exit"}));

    events.clear();
    Down(p);
    // The item spans x 150 to 250, so 300 is off it but still on the list, which spans 50 to 350.
    Up(p + Vector2{100, 0});  // released off the item (no drag handler moved it): no click
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ButtonHooksAndInteractability) {
    mask->gameObject()->SetActive(false);
    // Skipping the base handlers leaves IsPressed false, yet the click still arrives: it comes
    // from the event system's own press and release, not from the button's pressed state.
    struct PressButton : Button {
        int downs = 0, ups = 0;
        void OnPointerDown(PointerEventData&) override { ++downs; }  // the base is not run
        void OnPointerUp(PointerEventData&) override { ++ups; }
    };
    int popClicks = 0;
    RectTransform* rt = MakeRect("Pop", window, {0, 200}, {100, 50});
    rt->gameObject()->AddComponent<Image>();
    auto* pop = rt->gameObject()->AddComponent<PressButton>();
    pop->onClick().AddListener([&] { ++popClicks; });
    const Vector2 p{200, 600};
    Down(p);
    EXPECT_EQ(pop->downs, 1);
    EXPECT_FALSE(pop->IsPressed());
    Up(p);
    EXPECT_EQ(pop->ups, 1);
    EXPECT_EQ(popClicks, 1);

    button->SetInteractable(false);
    Tap(kCentre);
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    // The group sits on the canvas, so it has to disable the button from above while the button's
    // own flag stays true.
    auto* group = window->gameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap(kCentre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    group->SetInteractable(true);
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ScrollBubblesToTheFirstScrollHandler) {
    mask->gameObject()->SetActive(false);
    // The button under the pointer does not handle scrolling, so the event climbs to the recorder
    // on the canvas. The injected scroll also places the pointer, hence the "enter" before it.
    Record(window);
    EventSystem::InjectScroll(kCentre, {0, 1});
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"Window:enter", "Window:scroll"}));
}

}  // namespace
