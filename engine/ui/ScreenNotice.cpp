/*
 * Builds a notice from three nested objects: a root with an overlay canvas, a coloured panel, and
 * a text label inside the panel. The kind decides the panel's height and colour, whether it
 * catches taps, and the text's size and margins. Nothing is stored here, so the caller keeps the
 * returned root if it wants to change or remove the notice.
 */
#include "engine/ui/ScreenNotice.h"

#include <algorithm>
#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Makes the rectangle match its anchors exactly, with no offset or extra size. The cast is
// unchecked, so the object must have been created with a RectTransform.
RectTransform* Stretched(GameObject* go, Vector2 anchorMin, Vector2 anchorMax) {
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta({0, 0});
    return rt;
}

}  // namespace

GameObject* ScreenNotice::Show(const std::string& text, Kind kind) {
    GameObject* root = GameObject::CreateWithTransform(ObjectName, std::make_unique<RectTransform>());
    Stretched(root, {0, 0}, {1, 1});
    auto* canvas = root->AddComponent<Canvas>();
    // Overlay canvases draw after camera ones; the last layer at its highest order is above them all.
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingLayerName(SortingLayers::Names().back());
    canvas->SetSortingOrder(32767);

    const bool screen = kind == Kind::Screen;
    GameObject* panel = GameObject::CreateWithTransform("Panel", std::make_unique<RectTransform>(), root->transform());
    // A banner's lower anchor at 0.9 leaves it the top tenth of its parent.
    Stretched(panel, {0, screen ? 0.0f : 0.9f}, {1, 1});
    auto* background = panel->AddComponent<Image>();
    background->SetColor(screen ? Color(0.08f, 0.08f, 0.1f, 1) : Color(0.45f, 0.12f, 0.08f, 0.92f));
    background->SetRaycastTarget(screen);

    GameObject* label = GameObject::CreateWithTransform("Text", std::make_unique<RectTransform>(), panel->transform());
    RectTransform* labelRect = Stretched(label, {0, 0}, {1, 1});
    const float margin = static_cast<float>(Screen::width()) * 0.06f;
    // With a centred pivot, a negative size delta is shared by both sides: at a width of 1000 the
    // margin is 60, and -120 takes 60 off each. A banner keeps its full height.
    labelRect->SetSizeDelta({-2 * margin, screen ? -2 * margin : 0});
    auto* words = label->AddComponent<Text>();
    // The shorter side sets the size, so turning the screen does not change it: 1080 by 1920 gives
    // 45 for a screen and 36 for a banner, never under 12.
    const int fontSize = std::max(12, std::min(Screen::width(), Screen::height()) / (screen ? 24 : 30));
    words->SetFontSize(fontSize);
    // A long text shrinks to fit rather than lose its end.
    words->SetResizeTextForBestFit(true);
    words->SetResizeTextMaxSize(fontSize);
    words->SetResizeTextMinSize(8);
    words->SetColor(Color(1, 1, 1, 1));
    words->SetAlignment(TextAnchor::MiddleCenter);
    words->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    words->SetRaycastTarget(false);
    words->SetText(text);

    DontDestroyOnLoad(root);
    return root;
}

Text* ScreenNotice::TextOf(GameObject* notice) {
    return notice != nullptr ? notice->GetComponentInChildren<Text>() : nullptr;
}

}  // namespace engine
