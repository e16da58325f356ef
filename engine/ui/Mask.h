#pragma once
// Clipping of a part of the UI tree to a rectangle.
//
// Mask clips everything below its object to its rect (the shape of its own graphic counts as its
// rect); showMaskGraphic hides its own graphic when off. RectMask2D clips to its rect shrunk by
// `padding` (left, bottom, right, top). Clipped graphics are not hit outside the visible part. A
// renderer reads the result per graphic (Graphic::GetClipRect, Canvas::ResolveGraphics).

#include "engine/Math.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

/// Common base of the two masks: the world rectangle they leave visible.
class MaskBase : public UIBehaviour {
public:
    /// World-space axis-aligned rectangle that stays visible below this object.
    virtual Rect VisibleWorldRect() const;

protected:
    MaskBase() = default;
    void OnEnable() override;
    void OnDisable() override;
};

class Mask : public MaskBase {
    KM_COMPONENT(Mask)
    Mask() = default;
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }

private:
    bool showMaskGraphic_ = true;
};

class RectMask2D : public MaskBase {
    KM_COMPONENT(RectMask2D)
    RectMask2D() = default;
    /// Insets: x left, y bottom, z right, w top.
    Vector4 padding() const { return padding_; }
    void SetPadding(const Vector4& p) { padding_ = p; }
    Rect VisibleWorldRect() const override;

private:
    Vector4 padding_;
};

/// Cuts the shape of its own rect out of a mask graphic (a full-screen dark image, say), so the hole
/// shows what lies under the mask. With passThrough, a pointer inside the hole is not caught by the
/// mask graphic and reaches what lies under it.
class HoleCut : public UIBehaviour {
    KM_COMPONENT(HoleCut)
    HoleCut() = default;

    /// The graphic the hole is cut from; null means the graphic on the parent object.
    Graphic* maskGraphic() const;
    void SetMaskGraphic(Graphic* g);
    bool passThrough() const { return passThrough_; }
    void SetPassThrough(bool v) { passThrough_ = v; }
    /// True when the world point (x, y) lies in the hole.
    bool ContainsWorldPoint(Vector2 world) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Graphic> maskGraphic_;
    bool passThrough_ = true;
};

}  // namespace engine
