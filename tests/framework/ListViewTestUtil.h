#pragma once
// Scenes for the list-view tests: an overlay canvas on a 400 x 800 screen with a scroll view in its
// middle, whose content is set up as the list views expect (a vertical list's pivot at its top
// centre, a horizontal list's at its left middle), and cell templates anchored at that pivot.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace listviewtest {

using namespace engine;

class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetResolution(400, 800);
        SortingLayers::Reset();
        GameObject* go = GameObject::CreateWithTransform("Canvas", std::make_unique<RectTransform>());
        canvas = go->AddComponent<Canvas>();
        Canvas::UpdateRootCanvases();
    }

    static RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 size, Vector2 anchor,
                                   Vector2 pivot) {
        GameObject* go = GameObject::CreateWithTransform(name, std::make_unique<RectTransform>(), parent);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetAnchorMin(anchor);
        rt->SetAnchorMax(anchor);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition({0, 0});
        return rt;
    }

    /// The content's pivot and the cells' anchors for the axis.
    static Vector2 ContentPivot(bool vertical) { return vertical ? Vector2{0.5f, 1} : Vector2{0, 0.5f}; }

    /// A scroll view of `viewSize` in the canvas's middle, moving on one axis only, with no spring
    /// and no coasting so a test decides where the content is.
    template <class ScrollT>
    ScrollT* MakeScrollView(bool vertical, Vector2 viewSize) {
        RectTransform* view = MakeRect("List", canvas->transform(), viewSize, {0.5f, 0.5f}, {0.5f, 0.5f});
        auto* scroll = view->gameObject()->template AddComponent<ScrollT>();
        RectTransform* content = MakeRect("Content", view, vertical ? Vector2{viewSize.x, 0} : Vector2{0, viewSize.y},
                                          ContentPivot(vertical), ContentPivot(vertical));
        scroll->SetContent(content);
        scroll->SetHorizontal(!vertical);
        scroll->SetVertical(vertical);
        scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
        scroll->SetInertia(false);
        return scroll;
    }

    /// An inactive cell template of `size` carrying a `CellT`, anchored at the content's pivot.
    template <class CellT>
    GameObject* MakeCellPrefab(bool vertical, Vector2 size) {
        RectTransform* rt = MakeRect("CellPrefab", canvas->transform(), size, ContentPivot(vertical), {0.5f, 0.5f});
        rt->gameObject()->template AddComponent<CellT>();
        rt->gameObject()->SetActive(false);
        return rt->gameObject();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Tick(1.0f / 60);
    }

    Engine engine;
    Canvas* canvas = nullptr;
};

}  // namespace listviewtest
