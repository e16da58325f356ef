#pragma once
// Layout groups: place and size the active rectangle children of their object (children whose
// enabled LayoutElement says ignoreLayout are left alone). Children are anchored to the group's
// top-left corner and placed by inset from it.
//
// Horizontal / vertical (along the axis of the group; "child size" is the one the child reports
// through LayoutUtility when childControl is on, else its sizeDelta):
//   total = padding + Σ child + spacing × (n − 1) for min and preferred, Σ flexible
//   (childForceExpand makes every child's flexible at least 1)
//   size given to a child = lerp(min, preferred, t) + flexible × surplus / Σ flexible, where
//   t = clamp01((available − total min) / (total preferred − total min)) and the surplus is what is
//   left above the total preferred; with no flexible child the row is placed by childAlignment.
// Across the axis each child gets clamp(inner size, min, flexible > 0 ? full size : preferred)
// and is aligned by childAlignment inside the padding.
// Grid: cells of cellSize in rows (startAxis Horizontal) or columns, spacing between them, from
// startCorner; the count per line is the constraint's, or as many as fit; the block of cells is
// aligned by childAlignment.
// Disabling a group leaves its children where they are.

#include <vector>

#include "engine/Math.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UITypes.h"

namespace engine {

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
    KM_COMPONENT(LayoutGroup)
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& p);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a);

    /// Children taking part in the layout, as of the last horizontal input pass.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override = 0;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    int layoutPriority() const override { return 0; }

protected:
    LayoutGroup() = default;
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformChildrenChanged() override;

    /// Marks this group's layout for rebuild (when active).
    void SetDirty();
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    /// Anchors the child to the top-left corner and places it `pos` in from the left (axis 0) or
    /// top (axis 1); with a size, also sizes it.
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos) const {
        SetChildAlongAxisWithScale(rect, axis, pos, 1);
    }
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) const {
        SetChildAlongAxisWithScale(rect, axis, pos, size, 1);
    }
    void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor) const;
    void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size, float scaleFactor) const;
    bool isRootLayoutGroup() const;

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;

private:
    Vector2 totalMin_;
    Vector2 totalPreferred_;
    Vector2 totalFlexible_;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    KM_COMPONENT(HorizontalOrVerticalLayoutGroup)
    float spacing() const { return spacing_; }
    void SetSpacing(float s);
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool v);
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool v);
    bool childControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool v);
    bool childControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool v);
    bool childScaleWidth() const { return childScaleWidth_; }
    void SetChildScaleWidth(bool v);
    bool childScaleHeight() const { return childScaleHeight_; }
    void SetChildScaleHeight(bool v);
    bool reverseArrangement() const { return reverseArrangement_; }
    void SetReverseArrangement(bool v);

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

    float spacing_ = 0;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    bool childScaleWidth_ = false;
    bool childScaleHeight_ = false;
    bool reverseArrangement_ = false;

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                       float& flexible) const;
    /// Child sizes (min, preferred, flexible) from the input pass of each axis, reused by the set pass.
    std::vector<Vector3> childSizes_[2];
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    KM_COMPONENT(HorizontalLayoutGroup)
    HorizontalLayoutGroup() = default;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    KM_COMPONENT(VerticalLayoutGroup)
    VerticalLayoutGroup() = default;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class GridLayoutGroup : public LayoutGroup {
    KM_COMPONENT(GridLayoutGroup)
    GridLayoutGroup() = default;

    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner c);
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis a);
    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s);
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 s);
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint c);
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int n);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

KM_ENUM_JSON(GridLayoutGroup::Corner, {GridLayoutGroup::Corner::UpperLeft, "UpperLeft"},
             {GridLayoutGroup::Corner::UpperRight, "UpperRight"}, {GridLayoutGroup::Corner::LowerLeft, "LowerLeft"},
             {GridLayoutGroup::Corner::LowerRight, "LowerRight"})
KM_ENUM_JSON(GridLayoutGroup::Axis, {GridLayoutGroup::Axis::Horizontal, "Horizontal"},
             {GridLayoutGroup::Axis::Vertical, "Vertical"})
KM_ENUM_JSON(GridLayoutGroup::Constraint, {GridLayoutGroup::Constraint::Flexible, "Flexible"},
             {GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount"},
             {GridLayoutGroup::Constraint::FixedRowCount, "FixedRowCount"})

}  // namespace engine
