// A window described purely as data: every UI component loads its fields from a template, references
// between its objects resolve, and the loaded window works (layout, click, scroll view).

#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestUtil.h"

using namespace uitest;

namespace {

// References are paths from the window's root, such as Body/Content. Close refers to Body, which
// comes later in the data, so references can only be resolved once the whole tree exists. Content
// opts out of the layout group, which leaves its position to the scroll view on the same object.
const char* const kWindow = R"({
  "name": "UITestPanel",
  "components": [
    {"type": "RectTransform", "sizeDelta": {"x": 0, "y": 0}},
    {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingLayerName": "UI", "sortingOrder": 7},
    {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": {"x": 400, "y": 800},
     "matchWidthOrHeight": 1},
    {"type": "GraphicRaycaster"}
  ],
  "children": [
    {"name": "Close", "components": [
      {"type": "RectTransform", "anchorMin": {"x": 1, "y": 1}, "anchorMax": {"x": 1, "y": 1},
       "pivot": {"x": 1, "y": 1}, "sizeDelta": {"x": 60, "y": 60}},
      {"type": "Image", "sprite": "UI/Common/btn_close", "color": {"r": 1, "g": 0.5, "b": 0.5, "a": 1},
       "imageType": "Sliced", "raycastTarget": true},
      {"type": "Button", "targetGraphic": "Close", "transition": "ColorTint",
       "onClick": [{"target": "Body", "method": "SetActive", "argument": false}]}
    ]},
    {"name": "Body", "components": [
      {"type": "RectTransform", "sizeDelta": {"x": 300, "y": 200}},
      {"type": "Image", "fillAmount": 0.5, "imageType": "Filled", "fillMethod": "Horizontal"},
      {"type": "VerticalLayoutGroup", "padding": {"left": 5, "right": 5, "top": 10, "bottom": 0}, "spacing": 4,
       "childControlHeight": false, "childForceExpandHeight": false, "childAlignment": "UpperCenter"},
      {"type": "ScrollRect", "content": "Body/Content", "viewport": "Body", "horizontal": false,
       "movementType": "Clamped", "scrollSensitivity": 10}
    ], "children": [
      {"name": "Title", "components": [
        {"type": "RectTransform", "sizeDelta": {"x": 0, "y": 30}},
        {"type": "Text", "text": "Hello", "fontSize": 24, "fontStyle": "Bold", "alignment": "MiddleCenter",
         "color": {"r": 0, "g": 0, "b": 0, "a": 1}}
      ]},
      {"name": "Content", "components": [
        {"type": "RectTransform", "sizeDelta": {"x": 0, "y": 400}},
        {"type": "LayoutElement", "ignoreLayout": true}
      ]}
    ]}
  ]
})";

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class UiTemplateTest : public UiTest {};

TEST_F(UiTemplateTest, AWindowLoadsFromDataAndWorks) {
    // Must exist before Parse, so that messages from both parsing and instantiating are counted.
    LogCapture log;
    auto tmpl = Template::Parse(kWindow, "UI/Panel/UITestPanel");
    ASSERT_TRUE(tmpl);
    GameObject* root = Instantiate(*tmpl);
    ASSERT_TRUE(root);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    // Layout is applied during a frame, so the title's placement can only be checked after this.
    Step();

    auto* canvas = root->GetComponent<Canvas>();
    EXPECT_EQ(canvas->sortingLayerName(), "UI");
    EXPECT_EQ(canvas->sortingOrder(), 7);
    // The screen is exactly the reference resolution of 400 x 800, so one canvas unit is one pixel
    // and the screen points used below need no conversion.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);

    GameObject* close = root->transform()->Find("Close")->gameObject();
    auto* closeImage = close->GetComponent<Image>();
    ASSERT_TRUE(closeImage->sprite());
    EXPECT_EQ(closeImage->sprite()->reference, "UI/Common/btn_close");
    EXPECT_EQ(closeImage->type(), Image::Type::Sliced);
    EXPECT_EQ(closeImage->color(), Color(1, 0.5f, 0.5f, 1));
    auto* button = close->GetComponent<Button>();
    // The template names only the object; the field's type picks the Image on it.
    EXPECT_EQ(button->targetGraphic(), closeImage);
    EXPECT_EQ(button->onClick().GetPersistentEventCount(), 1);

    GameObject* body = root->transform()->Find("Body")->gameObject();
    auto* fill = body->GetComponent<Image>();
    EXPECT_EQ(fill->type(), Image::Type::Filled);
    EXPECT_EQ(fill->fillMethod(), Image::FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f);
    auto* title = body->transform()->Find("Title")->gameObject()->GetComponent<Text>();
    EXPECT_EQ(title->text(), "Hello");
    EXPECT_EQ(title->fontStyle(), FontStyle::Bold);
    EXPECT_EQ(title->alignment(), TextAnchor::MiddleCenter);
    // Laid out by the group: 10 below the body's top, 5 in from each side.
    auto* titleRect = static_cast<RectTransform*>(title->transform());
    // Body is 200 high with its pivot in the middle, so its top is at 100. Take off 10 of padding
    // and half of the title's height of 30, and the pivot is at 75. The width is 300 - 5 - 5 =
    // 290, although the template gives the title a width of 0.
    EXPECT_NEAR(titleRect->localPosition().y, 100 - 10 - 15, 1e-3f);
    EXPECT_NEAR(titleRect->rect().width, 290, 1e-3f);

    auto* scroll = body->GetComponent<ScrollRect>();
    EXPECT_EQ(scroll->content(), body->transform()->Find("Content"));
    EXPECT_EQ(scroll->viewport(), body->transform());
    EXPECT_EQ(scroll->movementType(), ScrollRect::MovementType::Clamped);
    // The point is the middle of the screen, over Body. The wheel's y is negated and multiplied by
    // the sensitivity: 3 * 10 = 30. The content is 400 high in a view of 200 and starts centred,
    // so it can move 100 either way and the clamp does not cut in.
    EventSystem::InjectScroll({200, 400}, {0, -3});
    Step();
    EXPECT_NEAR(scroll->content()->anchoredPosition().y, 30, 1e-3f);

    // The template's listener survives RemoveAllListeners and hides the body on a click.
    button->onClick().RemoveAllListeners();
    // Close is 60 x 60 in the top-right corner of the screen, covering x 340 to 400 and y 740 to
    // 800, so this is its middle.
    Tap({370, 770});
    EXPECT_FALSE(body->activeSelf());

    // A copy of the live window is independent: its button hides its own body.
    body->SetActive(true);
    // The body was shown again first so that the copy starts with an active body. Otherwise the
    // check that the copy's body is hidden would pass without its listener running.
    GameObject* copy = Instantiate(root);
    GameObject* copyBody = copy->transform()->Find("Body")->gameObject();
    // Invoked directly because both windows cover the same part of the screen, and a tap there
    // would not say which button is meant.
    copy->transform()->Find("Close")->gameObject()->GetComponent<Button>()->onClick().Invoke();
    EXPECT_FALSE(copyBody->activeSelf());
    // Fails if the copied listener still points at the original's Body instead of the matching
    // object in the copy.
    EXPECT_TRUE(body->activeSelf());
}

TEST_F(UiTemplateTest, BadEnumNamesAreReportedAndKeepDefaults) {
    LogCapture log;
    auto tmpl = Template::Parse(R"({"name": "X", "components": [{"type": "RectTransform"},
        {"type": "Image", "imageType": "Wobbly"}]})",
                                "bad");
    // A bad enum name does not reject the template; the rest of it still loads.
    ASSERT_TRUE(tmpl);
    GameObject* go = Instantiate(*tmpl);
    // The message names the component and the field, which lets whoever wrote the template find
    // the entry.
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "Image.imageType"));
    // The Image is still created, with only the bad field left at its default.
    EXPECT_EQ(go->GetComponent<Image>()->type(), Image::Type::Simple);
}

}  // namespace
