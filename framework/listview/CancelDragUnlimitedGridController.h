#pragma once
// The recycling grid view on the drag-less scroll view. Its content moves by code, the wheel and
// the scrollbars, so every frame a poll reports a move of the content to the scroll view's
// listeners (with the negated anchored position, which the direction rule reads like a normalised
// position), and SlideGrid moves the content to an item over 0.3 s. Everything else is the
// recycling grid view's (see BasicUnlimitedGridController.h).

#include "engine/tween/Tween.h"
#include "framework/listview/BasicUnlimitedGridController.h"
#include "framework/listview/CancelDragGridContent.h"
#include "framework/listview/CancelDragScrollRect.h"

namespace EFramework {

template <class T>
class CancelDragUnlimitedGridController
    : public BasicUnlimitedGridController<CancelDragUnlimitedGridController<T>, T, CancelDragScrollRect,
                                          CancelDragGridContent<T>> {
    using Base = BasicUnlimitedGridController<CancelDragUnlimitedGridController<T>, T, CancelDragScrollRect,
                                              CancelDragGridContent<T>>;

public:
    static const engine::TypeInfo* StaticType() {
        static const engine::TypeInfo info =
            engine::MakeTypeInfo<CancelDragUnlimitedGridController, Base>("CancelDragUnlimitedGridController", {});
        return &info;
    }
    const engine::TypeInfo* GetTypeInfo() const override { return StaticType(); }

    /// Moves the content linearly, in 0.3 s, to where ShowGridByIndex(index, dir) jumps, then
    /// refreshes and recycles in direction `dir`. A slide does not stop another slide or a jump.
    void SlideGrid(int index, int dir) {
        const UnlimitedGridMoveType axis = this->CurMoveType();
        engine::RectTransform* content = this->CachedGridsParent();
        if (axis == UnlimitedGridMoveType::Error || !content) return;
        const bool vertical = axis == UnlimitedGridMoveType::Vertical;
        const float target = this->JumpTarget(axis, index);
        const engine::Vector2 ap = content->anchoredPosition();
        const engine::Vector2 end = vertical ? engine::Vector2{ap.x, target} : engine::Vector2{target, ap.y};
        engine::Ref<CancelDragUnlimitedGridController> self(this);
        engine::Tween::AnchorPos(content, end, kSlideSeconds, false)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self, vertical, target, dir] {
                if (CancelDragUnlimitedGridController* c = self.Get()) c->FinishSlide(vertical, target, dir);
            });
    }

protected:
    /// Reports moves of the content that came from code, tweens, the wheel or the scrollbars.
    void Update() override {
        engine::RectTransform* content = this->CachedGridsParent();
        CancelDragScrollRect* scroll = this->CachedScrollRect();
        if (!content || !scroll) return;
        const engine::Vector2 ap = content->anchoredPosition();
        // Compared with the anchored position itself, not negated: content resting away from (0, 0)
        // reports in every frame, and each such report runs a backward recycling pass.
        if (engine::Vector2::Distance(this->m_PrevScrollPos, ap) > 0.1f) scroll->onValueChanged().Invoke(-ap);
    }

private:
    static constexpr float kSlideSeconds = 0.3f;

    void FinishSlide(bool vertical, float target, int dir) {
        engine::RectTransform* content = this->CachedGridsParent();
        CancelDragScrollRect* scroll = this->CachedScrollRect();
        if (!content || !scroll) return;
        const engine::Vector2 ap = content->anchoredPosition();
        if (vertical) {
            content->SetAnchoredPosition({ap.x, target});
            if (engine::Scrollbar* bar = scroll->verticalScrollbar())
                scroll->onValueChanged().Invoke({0, bar->value()});
        } else {
            content->SetAnchoredPosition({target, ap.y});
            if (engine::Scrollbar* bar = scroll->horizontalScrollbar())
                scroll->onValueChanged().Invoke({bar->value(), 0});
        }
        this->UpdateContent();
        this->ReuseGrids(dir);
    }
};

}  // namespace EFramework
