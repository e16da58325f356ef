/*
 * Feeds two components' settings into the layout system. Both LayoutElement, which holds explicit
 * sizes, and ContentSizeFitter, which resizes its own rect, ask LayoutRebuilder for a rebuild when
 * a setting really changes or when they are enabled or disabled. Nothing is resized at that
 * moment: the fitter applies its size in HandleSelfFittingAlongAxis, one axis per call.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

KM_REGISTER_COMPONENT_FIELDS(LayoutElement, UIBehaviour,
                             MakeField<LayoutElement>("ignoreLayout", &LayoutElement::ignoreLayout_),
                             MakeField<LayoutElement>("minWidth", &LayoutElement::minWidth_),
                             MakeField<LayoutElement>("minHeight", &LayoutElement::minHeight_),
                             MakeField<LayoutElement>("preferredWidth", &LayoutElement::preferredWidth_),
                             MakeField<LayoutElement>("preferredHeight", &LayoutElement::preferredHeight_),
                             MakeField<LayoutElement>("flexibleWidth", &LayoutElement::flexibleWidth_),
                             MakeField<LayoutElement>("flexibleHeight", &LayoutElement::flexibleHeight_),
                             MakeField<LayoutElement>("layoutPriority", &LayoutElement::layoutPriority_))

KM_REGISTER_COMPONENT_FIELDS(ContentSizeFitter, UIBehaviour,
                             MakeField<ContentSizeFitter>("horizontalFit", &ContentSizeFitter::horizontalFit_),
                             MakeField<ContentSizeFitter>("verticalFit", &ContentSizeFitter::verticalFit_))

#define KM_ELEMENT_SETTER(Name, member, Type) \
    void LayoutElement::Set##Name(Type v) {   \
        if (member == v) return;              \
        member = v;                           \
        SetDirty();                           \
    }
KM_ELEMENT_SETTER(IgnoreLayout, ignoreLayout_, bool)
KM_ELEMENT_SETTER(MinWidth, minWidth_, float)
KM_ELEMENT_SETTER(MinHeight, minHeight_, float)
KM_ELEMENT_SETTER(PreferredWidth, preferredWidth_, float)
KM_ELEMENT_SETTER(PreferredHeight, preferredHeight_, float)
KM_ELEMENT_SETTER(FlexibleWidth, flexibleWidth_, float)
KM_ELEMENT_SETTER(FlexibleHeight, flexibleHeight_, float)
KM_ELEMENT_SETTER(LayoutPriority, layoutPriority_, int)
#undef KM_ELEMENT_SETTER

void LayoutElement::SetDirty() {
    // An inactive element skips the request; its changed values are picked up by the one OnEnable
    // makes.
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutElement::OnEnable() {
    UIBehaviour::OnEnable();
    SetDirty();
}

void LayoutElement::OnDisable() {
    UIBehaviour::OnDisable();
    // Calls the rebuilder directly, because the IsActive() check in SetDirty could drop the
    // request while the element is being disabled, leaving the layout as if it still took part.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// A move to another parent puts the element under a different layout, which has to take its sizes
// into account.
void LayoutElement::OnTransformParentChanged() { SetDirty(); }

// ---------------------------------------------------------------- ContentSizeFitter

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    // Setting the same mode again returns early, which avoids a needless rebuild.
    if (m == horizontalFit_) return;
    horizontalFit_ = m;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
    if (m == verticalFit_) return;
    verticalFit_ = m;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::OnEnable() {
    UIBehaviour::OnEnable();
    SetDirty();
}

void ContentSizeFitter::OnDisable() {
    UIBehaviour::OnDisable();
    // Bypasses SetDirty for the same reason as in LayoutElement::OnDisable.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// A size changed from elsewhere may no longer match the content, so a new layout pass is requested
// to fit it again.
void ContentSizeFitter::OnRectTransformDimensionsChange() { SetDirty(); }

// Axis 0 is horizontal and any other value vertical. Unconstrained leaves that axis alone, so one
// side can be fitted while the other stays free. With PreferredSize and a preferred width of 120,
// the rect is set to 120 wide.
void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    const FitMode fit = axis == 0 ? horizontalFit_ : verticalFit_;
    RectTransform* rt = rectTransform();
    if (fit == FitMode::Unconstrained || !rt) return;
    const float size =
        fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(AxisOf(axis), size);
}

}  // namespace engine
