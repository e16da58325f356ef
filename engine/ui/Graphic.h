#pragma once
// Base of everything a canvas draws (images, texts). A renderer reads, per graphic:
//   GetWorldCorners      where (bottom-left, top-left, top-right, bottom-right, world space)
//   GetDrawColor         colour with transition tint, cross-fade alpha and canvas-group alpha
//   GetMesh              the generated vertices after mesh effects (local space, see VertexHelper.h);
//                        their colours start as `color` (effects may change them) and are drawn
//                        multiplied by GetRendererTint()
//   GetClipRect          the world-space rectangle masks above it clip to
//   GetHoles             world corners of the holes cut out of it (HoleCut)
//   canvas()->sortingCanvas()  the layer and order it sorts with
// and the subclass' own data (Image: sprite, type, fill; Text: lines, font, size, style, alignment).

#include <array>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Camera;
class Canvas;

/// Something on a graphic's object or above it that can refuse a hit at a point.
struct ICanvasRaycastFilter {
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) = 0;
};

class Graphic : public UIBehaviour {
    KM_COMPONENT(Graphic)
    const Color& color() const { return color_; }
    virtual void SetColor(const Color& c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }

    /// The nearest enabled canvas at or above this object (null outside a canvas).
    Canvas* canvas() const;
    /// Drawing index inside its sorting canvas (-1 when it is not drawn).
    int depth() const;

    void GetWorldCorners(Vector3 corners[4]) const;
    std::array<Vector3, 4> GetWorldCorners() const;
    /// color × transition tint, alpha × cross-fade alpha × the canvas groups' alpha.
    Color GetDrawColor() const;
    /// What drawing multiplies the vertex colours by: the tint, alpha × cross-fade × group alpha.
    Color GetRendererTint() const;
    /// False when nothing clips it; else the world rectangle the masks above it leave visible.
    bool GetClipRect(Rect& worldClip) const;
    /// World corners of every enabled hole cut out of this graphic.
    void GetHoles(std::vector<std::array<Vector3, 4>>& out) const;
    /// The vertices to draw: OnPopulateMesh, then every enabled mesh effect on the object.
    const VertexHelper& GetMesh();

    /// The tint a selectable's colour transition applies (white when none).
    const Color& tintColor() const { return tint_; }
    float crossFadeAlpha() const { return fadeAlpha_; }
    /// Transitions are applied at once; the durations are accepted for callers written for fades.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    /// Whether a hit at this point counts: raycast filters on the object and above, and holes cut
    /// out of it. The caller has already checked the rectangle.
    virtual bool Raycast(Vector2 screenPoint, Camera* eventCamera) const;
    /// Resizes the rectangle to the graphic's natural size (images: the sprite's).
    virtual void SetNativeSize() {}

    /// The layout around it must be recomputed (its preferred size changed).
    void SetLayoutDirty();
    void SetVerticesDirty() {}
    void SetAllDirty() { SetLayoutDirty(); }

protected:
    Graphic() = default;
    /// Fills the vertices; the default is one quad over the rect in `color`.
    virtual void OnPopulateMesh(VertexHelper& vh);
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

    Color color_ = Color::white();
    bool raycastTarget_ = true;

private:
    friend class Canvas;
    Color tint_ = Color::white();
    float fadeAlpha_ = 1;
    VertexHelper mesh_;
    mutable Canvas* canvas_ = nullptr;
    mutable uint64_t canvasVersion_ = 0;
    int depth_ = -1;
};

}  // namespace engine
