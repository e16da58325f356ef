/*
 * Declares two layout components that take opposite roles: one publishes stored sizes for others
 * to read, the other changes its own rect. The element computes nothing, so its calculate steps
 * are empty and its getters return the fields directly. The fitter sends both of its layout entry
 * points to one routine, passing axis 0 for horizontal and 1 for vertical. Both have no effect on
 * size by default, as the sizes start at -1 and the fit modes at Unconstrained.
 */
#pragma once
// Sizes an object reports to its parent's layout group, overriding what its graphics report
// (a negative value means "no opinion"), and the fitter that sizes an object to its content.

#include "engine/ui/EnumJson.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
    KM_COMPONENT(LayoutElement)
    LayoutElement() = default;

    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool v);
    // Empty because the sizes are set by hand; there is nothing to derive before the getters are
    // read.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float v);
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float v);
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float v);
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float v);
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float v);
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float v);
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int v);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    void SetDirty();

    bool ignoreLayout_ = false;
    float minWidth_ = -1;
    float minHeight_ = -1;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float flexibleWidth_ = -1;
    float flexibleHeight_ = -1;
    // One above the 0 that LayoutGroup returns, so an element and a group on the same object do
    // not tie.
    int layoutPriority_ = 1;
};

/// Sizes its own rect to the min or preferred size its layout elements report, per axis.
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
    KM_COMPONENT(ContentSizeFitter)
    ContentSizeFitter() = default;

    // Applies to one axis at a time, so width can follow the content while height stays
    // Unconstrained.
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode m);
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode m);

    void SetLayoutHorizontal() override { HandleSelfFittingAlongAxis(0); }
    void SetLayoutVertical() override { HandleSelfFittingAlongAxis(1); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

private:
    void HandleSelfFittingAlongAxis(int axis);
    void SetDirty();

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

// Ties each mode to a text name; renaming an enumerator does not require changing its string.
KM_ENUM_JSON(ContentSizeFitter::FitMode, {ContentSizeFitter::FitMode::Unconstrained, "Unconstrained"},
             {ContentSizeFitter::FitMode::MinSize, "MinSize"},
             {ContentSizeFitter::FitMode::PreferredSize, "PreferredSize"})

}  // namespace engine
