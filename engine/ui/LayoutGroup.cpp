/*
 * Measures the space a set of child rects needs, then places them, in steps that build on each
 * other: horizontal input, horizontal set, vertical input, vertical set. The horizontal input step
 * collects the participating children into rectChildren_, and the later steps work from that list.
 * Each input step stores totals per axis, which the row and column set step reads back to share
 * out the space. Rows and columns use the same two axis routines with a flag that tells them
 * apart, while the grid counts cells instead. Setters and lifecycle events place nothing
 * themselves; they mark the rect for rebuild through LayoutRebuilder.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Each class registers only the fields it declares and names its base, so padding and
// childAlignment appear here and not again for rows, columns or grids.
KM_REGISTER_COMPONENT_FIELDS(LayoutGroup, UIBehaviour, MakeField<LayoutGroup>("padding", &LayoutGroup::padding_),
                             MakeField<LayoutGroup>("childAlignment", &LayoutGroup::childAlignment_))

KM_REGISTER_COMPONENT_FIELDS(
    HorizontalOrVerticalLayoutGroup, LayoutGroup,
    MakeField<HorizontalOrVerticalLayoutGroup>("spacing", &HorizontalOrVerticalLayoutGroup::spacing_),
    MakeField<HorizontalOrVerticalLayoutGroup>("childForceExpandWidth",
                                               &HorizontalOrVerticalLayoutGroup::childForceExpandWidth_),
    MakeField<HorizontalOrVerticalLayoutGroup>("childForceExpandHeight",
                                               &HorizontalOrVerticalLayoutGroup::childForceExpandHeight_),
    MakeField<HorizontalOrVerticalLayoutGroup>("childControlWidth",
                                               &HorizontalOrVerticalLayoutGroup::childControlWidth_),
    MakeField<HorizontalOrVerticalLayoutGroup>("childControlHeight",
                                               &HorizontalOrVerticalLayoutGroup::childControlHeight_),
    MakeField<HorizontalOrVerticalLayoutGroup>("childScaleWidth", &HorizontalOrVerticalLayoutGroup::childScaleWidth_),
    MakeField<HorizontalOrVerticalLayoutGroup>("childScaleHeight", &HorizontalOrVerticalLayoutGroup::childScaleHeight_),
    MakeField<HorizontalOrVerticalLayoutGroup>("reverseArrangement",
                                               &HorizontalOrVerticalLayoutGroup::reverseArrangement_))

KM_REGISTER_COMPONENT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
KM_REGISTER_COMPONENT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)

KM_REGISTER_COMPONENT_FIELDS(GridLayoutGroup, LayoutGroup,
                             MakeField<GridLayoutGroup>("startCorner", &GridLayoutGroup::startCorner_),
                             MakeField<GridLayoutGroup>("startAxis", &GridLayoutGroup::startAxis_),
                             MakeField<GridLayoutGroup>("cellSize", &GridLayoutGroup::cellSize_),
                             MakeField<GridLayoutGroup>("spacing", &GridLayoutGroup::spacing_),
                             MakeField<GridLayoutGroup>("constraint", &GridLayoutGroup::constraint_),
                             MakeField<GridLayoutGroup>("constraintCount", &GridLayoutGroup::constraintCount_))

// ---------------------------------------------------------------- LayoutGroup

void LayoutGroup::SetPadding(const RectOffset& p) {
    // An unchanged value returns before SetDirty, so assigning the same padding repeatedly costs
    // no rebuild.
    if (p == padding_) return;
    padding_ = p;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor a) {
    if (a == childAlignment_) return;
    childAlignment_ = a;
    SetDirty();
}

// An inactive group marks nothing. Changes made in that state are picked up by the SetDirty call
// in OnEnable.
void LayoutGroup::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnEnable() {
    UIBehaviour::OnEnable();
    SetDirty();
}

// Marks the rect directly instead of through SetDirty, which does nothing once IsActive() is
// false. The rebuild is still wanted because the sizes this group reported no longer count.
void LayoutGroup::OnDisable() {
    UIBehaviour::OnDisable();
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// True when no enabled group sits on the parent, which includes having no parent rect at all. A
// disabled group on the parent does not count.
bool LayoutGroup::isRootLayoutGroup() const {
    const RectTransform* rt = rectTransform();
    const RectTransform* parent = rt ? rt->parentRectTransform() : nullptr;
    if (!parent) return true;
    for (const auto& [ub, g] : parent->uiComponents().groups)
        if (ub->isActiveAndEnabled()) return false;
    return true;
}

// A nested group ignores its own resize, since the parent group normally causes it while placing
// its children. Marking here as well would ask for another rebuild in the middle of that work.
void LayoutGroup::OnRectTransformDimensionsChange() {
    if (isRootLayoutGroup()) SetDirty();
}

void LayoutGroup::OnTransformChildrenChanged() { SetDirty(); }

// Rebuilds the list of children from scratch, in child order. It skips transforms that are not
// rects, inactive objects and those that ask to be ignored. The pointers are not owned, and the
// vertical pass reuses the list without refreshing it, so this must run first.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    for (Transform* child : rt->children()) {
        RectTransform* r = AsRectTransform(child);
        if (!r || !r->gameObject()->activeInHierarchy()) continue;
        if (LayoutUtility::IgnoresLayout(r)) continue;
        rectChildren_.push_back(r);
    }
}

// The totals include padding. Callers that pass one on to GetStartOffset must take the padding off
// again.
void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment_) : VerticalFraction(childAlignment_);
}

// Finds where the content begins on an axis, counted from the left or top edge. With size 200,
// padding 10 on both sides, required space 100 and an alignment fraction of 0.5, the surplus is
// 200 - 120 = 80 and the result is 10 + 40 = 50. If the content is too large the surplus is
// negative, and any fraction above 0 moves the start back before the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float available = rectTransform()->rect().size()[axis];
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

// Moves the child but keeps its size, for axes the group does not control.
void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor) const {
    if (!rect) return;
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    Vector2 ap = rect->anchoredPosition();
    const float size = rect->sizeDelta()[axis];
    // The anchored position locates the pivot, so the distance from the edge to the pivot is
    // added, scaled because scaling happens around the pivot. With pos 10, size 100, pivot 0.5 and
    // scale 1, x becomes 60 and y becomes -60. The sign flips on y because y grows upward while
    // pos counts down from the top.
    ap[axis] = axis == 0 ? pos + size * rect->pivot()[axis] * scaleFactor
                         : -pos - size * (1 - rect->pivot()[axis]) * scaleFactor;
    rect->SetAnchoredPosition(ap);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size,
                                             float scaleFactor) const {
    if (!rect) return;
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    // Only the requested axis is changed in the copy, so the other axis keeps the size and
    // position its own pass gave it.
    Vector2 sd = rect->sizeDelta();
    sd[axis] = size;
    rect->SetSizeDelta(sd);
    Vector2 ap = rect->anchoredPosition();
    ap[axis] = axis == 0 ? pos + size * rect->pivot()[axis] * scaleFactor
                         : -pos - size * (1 - rect->pivot()[axis]) * scaleFactor;
    rect->SetAnchoredPosition(ap);
}

// ---------------------------------------------------------------- horizontal and vertical

#define KM_HV_SETTER(Name, member, Type)                      \
    void HorizontalOrVerticalLayoutGroup::Set##Name(Type v) { \
        if (member == v) return;                              \
        member = v;                                           \
        SetDirty();                                           \
    }
KM_HV_SETTER(Spacing, spacing_, float)
KM_HV_SETTER(ChildForceExpandWidth, childForceExpandWidth_, bool)
KM_HV_SETTER(ChildForceExpandHeight, childForceExpandHeight_, bool)
KM_HV_SETTER(ChildControlWidth, childControlWidth_, bool)
KM_HV_SETTER(ChildControlHeight, childControlHeight_, bool)
KM_HV_SETTER(ChildScaleWidth, childScaleWidth_, bool)
KM_HV_SETTER(ChildScaleHeight, childScaleHeight_, bool)
KM_HV_SETTER(ReverseArrangement, reverseArrangement_, bool)
#undef KM_HV_SETTER

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
    // Without control the current size serves as both min and preferred, so the interpolation in
    // the set pass always returns that same size.
    if (!controlSize) {
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        LayoutUtility::GetSizes(child, axis, min, preferred, flexible);
    }
    // Applied after both branches, so a child whose size is not controlled still gets a share of
    // the surplus, as a wider cell to be aligned in. A flexible value of 0 or below becomes 1,
    // while 3 stays 3.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

// Produces the totals for one axis and refills the per-child cache for it. Two children with min
// 50, preferred 100 and flexible 1, spacing 10 and no padding give 110, 210 and 2 along the
// group's direction.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // False when the axis is the one children are lined up on: axis 0 for a row, axis 1 for a
    // column. Sizes are then summed; on the other axis the largest child decides.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    std::vector<Vector3>& sizes = childSizes_[axis];
    sizes.clear();
    for (RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        // Cached before scaling, because the set pass applies the scale itself and would otherwise
        // count it twice.
        sizes.push_back({min, preferred, flexible});
        if (useScale) {
            const float s = child->localScale()[axis];
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop adds one spacing per child, but there is one gap fewer than children. With no
    // children nothing was added, so the totals stay at the padding alone.
    if (!alongOtherAxis && !rectChildren_.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // A child may report a preferred size below its min; this keeps the preferred total from
    // falling under the min total.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Gives each child its size and position on one axis, using the totals and cached sizes from
// CalcAlongAxis. It must therefore follow the input pass for the same axis.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform()->rect().size()[axis];
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const int n = static_cast<int>(rectChildren_.size());
    // Reversing only changes the walking order, so the last child lands first at the left or top.
    // Indexes still match the cache, which is stored in child order.
    const int start = reverseArrangement_ ? n - 1 : 0, end = reverseArrangement_ ? -1 : n,
              step = reverseArrangement_ ? -1 : 1;
    const std::vector<Vector3>& cached = childSizes_[axis];
    // The cache is matched to children by index alone, so it is used only if the counts agree.
    // Otherwise each child is measured again.
    const bool useCached = cached.size() == rectChildren_.size();
    auto sizesOf = [&](int i, RectTransform* child, float& min, float& preferred, float& flexible) {
        if (useCached) {
            const Vector3& c = cached[static_cast<size_t>(i)];
            min = c.x;
            preferred = c.y;
            flexible = c.z;
        } else {
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        }
    };
    if (alongOtherAxis) {
        const float inner = size - static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
        for (int i = start; i != end; i += step) {
            RectTransform* child = rectChildren_[static_cast<size_t>(i)];
            float min, preferred, flexible;
            sizesOf(i, child, min, preferred, flexible);
            const float scale = useScale ? child->localScale()[axis] : 1.0f;
            // With inner size 80, min 20 and preferred 50, a child gets 50 if it is not flexible
            // and 80 if it is. A min above the inner size wins, and the child then sticks out of
            // the padding.
            const float required = Mathf::Clamp(inner, min, flexible > 0 ? size : preferred);
            const float startOffset = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxisWithScale(child, axis, startOffset, required, scale);
            } else {
                // The child keeps its own size, so the alignment is applied a second time, inside
                // the space computed for it.
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxisWithScale(child, axis, startOffset + offsetInCell, scale);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    float flexibleMultiplier = 0;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // With no flexible child the surplus stays empty and the whole line is shifted by the
        // alignment. Padding is subtracted from the total because GetStartOffset adds it back.
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                           static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical()));
        else if (GetTotalFlexibleSize(axis) > 0)
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // Shows how far the available size lies between the total min and total preferred. For totals
    // 110 and 210 and a size of 160 it is 0.5, so children of 50 to 100 get 75 each. Equal totals
    // skip the division by zero and leave every child at its min.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp =
            Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (int i = start; i != end; i += step) {
        RectTransform* child = rectChildren_[static_cast<size_t>(i)];
        float min, preferred, flexible;
        sizesOf(i, child, min, preferred, flexible);
        const float scale = useScale ? child->localScale()[axis] : 1.0f;
        float childSize = min + (preferred - min) * minMaxLerp;
        // Nonzero only above the preferred total. In a size of 300 with preferred total 210 and
        // two children of flexible 1, the surplus 90 gives 45 each, so 145 + 10 + 145 fills the
        // 300 exactly.
        childSize += flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithScale(child, axis, pos, childSize, scale);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scale);
        }
        // Advances by the computed cell, not by the child's own size, so children that are not
        // controlled keep evenly assigned cells.
        pos += childSize * scale + spacing_;
    }
}

// The base call has to come first, since CalcAlongAxis loops over the list it fills.
void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

// Same steps as the row, with the flag set to true so that axis 0 becomes the cross axis.
void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

// ---------------------------------------------------------------- grid

#define KM_GRID_SETTER(Name, member, Type)    \
    void GridLayoutGroup::Set##Name(Type v) { \
        if (member == v) return;              \
        member = v;                           \
        SetDirty();                           \
    }
// constraintCount_ has a handwritten setter instead, because its argument is clamped before the
// comparison.
KM_GRID_SETTER(StartCorner, startCorner_, Corner)
KM_GRID_SETTER(StartAxis, startAxis_, Axis)
KM_GRID_SETTER(CellSize, cellSize_, Vector2)
KM_GRID_SETTER(Spacing, spacing_, Vector2)
KM_GRID_SETTER(Constraint, constraint_, Constraint)
#undef KM_GRID_SETTER

void GridLayoutGroup::SetConstraintCount(int n) {
    // Keeps the count at 1 or more, since it is used as a divisor. Clamping first also means that
    // passing 0 when the count is already 1 marks nothing.
    n = std::max(1, n);
    if (n == constraintCount_) return;
    constraintCount_ = n;
    SetDirty();
}

namespace {
// Rounds a division up, with a small allowance so that float error on an exact result does not add
// a line. 7 by 3 gives 3, and 6 by 3 stays 2.
int CeilDiv(int count, int per) {
    return Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(per) - 0.001f);
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren_.size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, constraintCount_);
    } else {
        // With no constraint the grid can shrink to one column and prefers a roughly square block:
        // 7 children have a root of about 2.65, so 3 columns.
        minColumns = 1;
        preferredColumns = Mathf::CeilToInt(std::sqrt(static_cast<float>(n)));
    }
    const float h = static_cast<float>(padding_.horizontal());
    // Each column brings one spacing and the surplus one is taken off: 3 columns of 100 with
    // spacing 10 need 320 plus padding. The -1 means the grid states no flexible size.
    SetLayoutInputForAxis(h + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                          h + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren_.size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(n, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // Reads the actual width, so the horizontal set pass must already have settled it; the
        // number of rows depends on how many columns fit.
        const float width = rectTransform()->rect().width;
        // Adding one spacing makes up for the last column having none. Width 320 without padding,
        // cells of 100 and spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps such an exact
        // fit from being floored to 2, and at least one column is assumed.
        const int cellCountX =
            std::max(1, Mathf::FloorToInt((width - static_cast<float>(padding_.horizontal()) + spacing_.x + 0.001f) /
                                          (cellSize_.x + spacing_.x)));
        minRows = Mathf::CeilToInt(static_cast<float>(n) / static_cast<float>(cellCountX));
    }
    const float space =
        static_cast<float>(padding_.vertical()) + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    // Min and preferred height are the same, because the row count is already fixed by this point.
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int n = static_cast<int>(rectChildren_.size());
    if (axis == 0) {
        // Sizes on the horizontal pass, positions on the vertical one.
        for (RectTransform* r : rectChildren_) {
            r->SetAnchorMin({0, 1});
            r->SetAnchorMax({0, 1});
            r->SetSizeDelta(cellSize_);
        }
        return;
    }
    const Vector2 size = rectTransform()->rect().size();
    int cellCountX = 1, cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        // Integer division rounded up: 7 children in 3 columns need 2 + 1 = 3 rows. If all of them
        // fit in one row, the count stays 1.
        if (n > cellCountX) cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        if (n > cellCountY) cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
    } else {
        // When cell plus spacing is zero or negative, dividing by it would be meaningless, so the
        // count is treated as unlimited. The clamps below bring it back to the number of children.
        cellCountX =
            cellSize_.x + spacing_.x <= 0
                ? std::numeric_limits<int>::max()
                : std::max(
                      1, Mathf::FloorToInt((size.x - static_cast<float>(padding_.horizontal()) + spacing_.x + 0.001f) /
                                           (cellSize_.x + spacing_.x)));
        cellCountY =
            cellSize_.y + spacing_.y <= 0
                ? std::numeric_limits<int>::max()
                : std::max(1,
                           Mathf::FloorToInt((size.y - static_cast<float>(padding_.vertical()) + spacing_.y + 0.001f) /
                                             (cellSize_.y + spacing_.y)));
    }
    // Relies on the numeric values of Corner: the remainder picks right, the quotient picks lower.
    // LowerRight is 3 and gives 1 and 1; UpperRight is 1 and gives 1 and 0. Renumbering the enum
    // would break this.
    const int cornerX = static_cast<int>(startCorner_) % 2, cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellCountX;
        // Counts the lines really occupied, so that the alignment treats only the used block. Two
        // children in a row with room for five give 2 columns, not 5.
        actualX = std::clamp(cellCountX, 1, std::max(1, n));
        actualY = std::clamp(cellCountY, 1,
                             std::max(1, Mathf::CeilToInt(static_cast<float>(n) / static_cast<float>(perMainAxis))));
    } else {
        perMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(1, n));
        actualX = std::clamp(cellCountX, 1,
                             std::max(1, Mathf::CeilToInt(static_cast<float>(n) / static_cast<float>(perMainAxis))));
    }
    const Vector2 required{static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                           static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y};
    const Vector2 startOffset{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int x, y;
        // With 3 cells per line, child 4 gets column 1 and row 1 when filling rows; when filling
        // columns the two roles swap.
        if (startAxis_ == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrors the index inside the occupied block. With 3 columns the first child moves from
        // column 0 to column 2, and a short last row gathers on the starting side.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform* r = rectChildren_[static_cast<size_t>(i)];
        // Both axes are placed here, in the vertical pass, since the offsets need the final width
        // and height together.
        SetChildAlongAxis(r, 0, startOffset.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        SetChildAlongAxis(r, 1, startOffset.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

}  // namespace engine
