// Toggles and groups, sliders, dropdowns, input fields, screen-to-rectangle conversions and pointers
// read from engine Input.

#include "engine/input/Input.h"
#include "engine/twod/Camera.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestUtil.h"

using namespace uitest;

namespace {

// A rect at anchored (0, 0) on this canvas has its centre at screen (200, 400), and all tap
// positions in the tests are worked out from that point.
class WidgetsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("C");
    }
    Canvas* canvas = nullptr;
};

TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
    auto* group = MakeRect("Group", canvas, {0, 0}, {300, 100})->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // The centres land at screen x 100, 200 and 300. At 80 wide the middle toggle spans 160 to
        // 240, so a tap at x 200 cannot touch a neighbour.
        RectTransform* rt =
            MakeRect("T" + std::to_string(i), group, {-100.0f + 100.0f * static_cast<float>(i), 0}, {80, 80});
        rt->gameObject()->AddComponent<Image>();
        Image* check = MakeImage("Check", rt, {0, 0}, {40, 40});
        auto* t = rt->gameObject()->AddComponent<Toggle>();
        t->SetGraphic(check);
        t->SetGroup(group);
        // The index is captured by value because the listener runs long after the loop variable
        // has moved on. The vector is shared by reference, so the order between different toggles
        // is recorded as well.
        t->onValueChanged().AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "on" : "off")); });
        toggles.push_back(t);
    }
    Step();  // the group starts: the first toggle is turned on
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_FLOAT_EQ(toggles[0]->graphic()->crossFadeAlpha(), 1);
    EXPECT_FLOAT_EQ(toggles[1]->graphic()->crossFadeAlpha(), 0);

    // Drops whatever the start of the group reported, so the next comparison sees the tap alone.
    changes.clear();
    Tap({200, 400});  // the middle one
    // One tap gives two notices, and the old toggle reports off before the new one reports on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0off", "1on"}));
    EXPECT_FALSE(toggles[0]->isOn());
    Tap({200, 400});  // clicking the one that is on keeps it on
    EXPECT_TRUE(toggles[1]->isOn());
    // The same tap that left the toggle on a moment ago now turns it off, which leaves the group
    // with none on.
    group->SetAllowSwitchOff(true);
    Tap({200, 400});
    EXPECT_FALSE(group->AnyTogglesOn());
    // A silent set still counts for the group: its lookup finds toggle 2 although no tap was made.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);
}

TEST_F(WidgetsTest, SliderFromPointerAndCode) {
    // Counts releases but still calls the base handler, so the slider's own release handling stays
    // part of the test.
    struct UpSlider : Slider {
        int ups = 0;
        void OnPointerUp(PointerEventData& e) override {
            Slider::OnPointerUp(e);
            ++ups;
        }
    };
    RectTransform* rt = MakeRect("Slider", canvas, {0, 0}, {200, 20});
    rt->gameObject()->AddComponent<Image>();
    RectTransform* fillArea = MakeRect("Fill Area", rt, {0, 0}, {0, 0});
    // Anchors from (0, 0) to (1, 1) with no extra size stretch the area over the slider, so the
    // fill's right anchor can be read directly as the filled fraction.
    fillArea->SetAnchorMin({0, 0});
    fillArea->SetAnchorMax({1, 1});
    RectTransform* fill = MakeRect("Fill", fillArea, {0, 0}, {0, 0});
    auto* s = rt->gameObject()->AddComponent<UpSlider>();
    s->SetFillRect(fill);
    s->SetMaxValue(10);
    std::vector<float> values;
    s->onValueChanged().AddListener([&values](float v) { values.push_back(v); });

    // The slider is 200 wide and spans x 100 to 300. A press at 250 is 150 / 200 = 0.75 along,
    // which is 7.5 on a range of 0 to 10.
    Down({100 + 150, 400});  // three quarters along
    EXPECT_NEAR(s->value(), 7.5f, 1e-4f);
    EXPECT_NEAR(fill->anchorMax().x, 0.75f, 1e-5f);
    MoveTo({100 + 50, 400});  // drags without a threshold
    EXPECT_NEAR(s->value(), 2.5f, 1e-4f);
    Up({100 + 50, 400});
    EXPECT_EQ(s->ups, 1);

    // The switch acts on the value already held, with no new SetValue: 2.5 is rounded right here.
    s->SetWholeNumbers(true);
    EXPECT_FLOAT_EQ(s->value(), 2);  // halves round to the even neighbour
    // Out-of-range input is clamped, and the listener is told the clamped 10, not 42.
    s->SetValue(42);
    EXPECT_FLOAT_EQ(s->value(), 10);
    // The value becomes 1 while the last notice stays 10, which shows that the listener was passed
    // over. Normalized, 1 out of 10 is 0.1.
    s->SetValueWithoutNotify(1);
    EXPECT_FLOAT_EQ(values.back(), 10);
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.1f);
}

TEST_F(WidgetsTest, DropdownOpensChoosesAndCloses) {
    RectTransform* rt = MakeRect("Dropdown", canvas, {0, 200}, {160, 30});
    rt->gameObject()->AddComponent<Image>();
    Text* caption = MakeRect("Label", rt, {0, 0}, {160, 30})->gameObject()->AddComponent<Text>();
    // The dropdown's centre is at screen y 600. The template's centre is 100 lower and its height
    // is 150, so it spans y 425 to 575.
    RectTransform* tmpl = MakeRect("Template", rt, {0, -100}, {160, 150});
    RectTransform* content = MakeFull("Content", tmpl);
    // Without forced expansion the items keep the preferred height of 30 set below. The position
    // of the tap on the third item depends on that.
    content->gameObject()->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
    RectTransform* item = MakeRect("Item", content, {0, 0}, {160, 30});
    item->gameObject()->AddComponent<Image>();
    item->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(30);
    Text* itemLabel = MakeRect("Item Label", item, {0, 0}, {160, 30})->gameObject()->AddComponent<Text>();
    item->gameObject()->AddComponent<Toggle>();
    auto* d = rt->gameObject()->AddComponent<Dropdown>();
    d->SetTemplate(tmpl);
    d->SetCaptionText(caption);
    d->SetItemText(itemLabel);
    d->AddOptions({"Easy", "Normal", "Hard"});
    tmpl->gameObject()->SetActive(false);
    int chosen = -1;
    d->onValueChanged().AddListener([&chosen](int v) { chosen = v; });
    // Adding options already puts the first one in the caption, before anything has been chosen.
    EXPECT_EQ(caption->text(), "Easy");

    Tap({200, 600});
    ASSERT_TRUE(d->IsExpanded());
    // The list is laid out from the top of the template: item i is 30 high, below the others.
    Tap({200, 600 - 100 + 75 - 30 * 2 - 15});  // the third item
    // That tap was at y 500: from the list's top at 575, two items of 30 and half of the third
    // lead to the middle of item 2.
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(caption->text(), "Hard");
    EXPECT_FALSE(d->IsExpanded());

    Tap({200, 600});
    ASSERT_TRUE(d->IsExpanded());
    Tap({20, 20});  // outside: the blocker closes the list without a choice
    EXPECT_FALSE(d->IsExpanded());
    // Closing without a choice leaves the earlier pick in place.
    EXPECT_EQ(d->value(), 2);
}

TEST_F(WidgetsTest, InputFieldFiltersByContentTypeAndEndsEditing) {
    RectTransform* rt = MakeRect("Input", canvas, {0, 0}, {200, 40});
    rt->gameObject()->AddComponent<Image>();
    Text* label = MakeRect("Text", rt, {0, 0}, {200, 40})->gameObject()->AddComponent<Text>();
    auto* field = rt->gameObject()->AddComponent<InputField>();
    field->SetTextComponent(label);
    field->SetContentType(InputField::ContentType::IntegerNumber);
    // The minus sign counts towards the limit: '-', '1', '2' and '3' fill the four places, so the
    // digits after them are refused.
    field->SetCharacterLimit(4);
    std::vector<std::string> changed, ended;
    field->onValueChanged().AddListener([&changed](std::string s) { changed.push_back(s); });
    field->onEndEdit().AddListener([&ended](std::string s) { ended.push_back(s); });

    InputField::InjectText("1");  // not focused yet: nothing
    EXPECT_EQ(field->text(), "");
    Tap({200, 400});
    ASSERT_TRUE(field->isFocused());
    InputField::InjectText("-12a-34567");
    EXPECT_EQ(field->text(), "-123");  // letters and a second '-' dropped, then the limit of 4
    EXPECT_EQ(label->text(), "-123");
    InputField::InjectKey(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "-12");
    Input::InjectKey(KeyCode::Return, true);  // read from Input while focused
    // A frame has to pass, because the Return is picked up from Input during the update and not at
    // the moment it is injected.
    Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"-12"}));
    // Ending the edit adds no further change notice: the last one still comes from the Backspace.
    EXPECT_EQ(changed.back(), "-12");

    field->SetContentType(InputField::ContentType::DecimalNumber);
    field->SetCharacterLimit(0);
    // Text set from code goes through the same filter as typed text. The second '.' and the 'x'
    // are dropped, while the 4 between them stays.
    field->SetText("3.1.4x");
    EXPECT_EQ(field->text(), "3.14");
}

TEST_F(WidgetsTest, ScreenPointsToRectanglesWithAndWithoutCamera) {
    RectTransform* rt = MakeRect("R", canvas, {50, 0}, {100, 100});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {260, 410}, nullptr, local));
    EXPECT_NEAR(local.x, 10, 1e-3f);  // the rect's pivot is at screen (250, 400)
    EXPECT_NEAR(local.y, 10, 1e-3f);
    // The rect spans x 200 to 300 and y 350 to 450, so the two points lie one pixel inside the
    // corner and one pixel outside the right edge.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {299, 449}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {301, 400}));

    Screen::SetResolution(720, 1280);
    GameObject* camGo = GameObject::Create("Cam");
    auto* cam = camGo->AddComponent<Camera>();
    // Half the view height is 6.4 units for 640 pixels, which makes 100 pixels to a world unit.
    // The canvas has to undo that scale for local offsets to come out in pixels again.
    cam->orthographicSize = 6.4f;
    // The camera stands away from the origin on purpose: a conversion that ignored its position
    // would miss the expected values.
    camGo->transform()->SetPosition({1, 2, -10});
    Canvas* world = MakeCanvas("World");
    world->SetRenderMode(RenderMode::ScreenSpaceCamera);
    world->SetWorldCamera(cam);
    RectTransform* wr = MakeRect("W", world, {0, 0}, {100, 100});
    // No frame is stepped in this test, so the new canvas has to be placed in front of its camera
    // by hand before anything on it is measured.
    Canvas::UpdateRootCanvases();
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(wr, {360 + 20, 640 - 30}, cam, local));
    EXPECT_NEAR(local.x, 20, 1e-2f);
    EXPECT_NEAR(local.y, -30, 1e-2f);
    // The opposite direction: the centre of the rect projects back to the middle of the 720 by
    // 1280 screen.
    const Vector2 s = RectTransformUtility::WorldToScreenPoint(cam, wr->position());
    EXPECT_NEAR(s.x, 360, 1e-2f);
    EXPECT_NEAR(s.y, 640, 1e-2f);
}

TEST_F(WidgetsTest, TouchesFromInputReachTheButtons) {
    int clicks = 0;
    MakeButton("B", canvas, {0, 0}, {100, 50}, &clicks);
    Input::InjectTouch(0, TouchPhase::Began, {200, 400});
    Input::InjectTouch(0, TouchPhase::Ended, {200, 400});
    // Two frames give both touch phases time to arrive, so a count of zero means they were ignored
    // and not merely late.
    Step();
    Step();
    EXPECT_EQ(clicks, 0);  // not read unless asked

    EventSystem::SetReadsEngineInput(true);
    Input::InjectTouch(0, TouchPhase::Began, {200, 400});
    Input::InjectTouch(0, TouchPhase::Ended, {200, 400});
    Step();  // Began this frame, Ended the next
    // A press alone is no click. The release has to be handled first.
    EXPECT_EQ(clicks, 0);
    Step();
    // Exactly one click also shows that the touches injected before the switch was turned on are
    // not replayed.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
