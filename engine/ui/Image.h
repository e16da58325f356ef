#pragma once
// A sprite (or a plain colour without one) drawn over the rect.
//
// Types: Simple (stretched over the rect; with preserveAspect the largest centred part of the
// rect with the sprite's aspect), Sliced (9-slice by the sprite's border, corners unscaled),
// Tiled (drawn like Sliced here), Filled (part of the sprite by fillAmount along fillMethod, from
// fillOrigin; radial fills turn clockwise when fillClockwise). A renderer may draw from GetMesh() or
// from these values directly.
//
// In templates the type is the field "imageType" ("type" names the component there).
//
// Pixel size of a sprite on the canvas: sprite pixels / (sprite.pixelsPerUnit /
// canvas.referencePixelsPerUnit); SetNativeSize gives the rect that size (anchors closed).

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/EnumJson.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
    KM_COMPONENT(Image)
    Image() = default;

    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite);
    /// Drawn in place of sprite while set (null: the sprite).
    const SpritePtr& overrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
    void SetOverrideSprite(SpritePtr sprite);
    Type type() const { return type_; }
    void SetType(Type t);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool v) { fillCenter_ = v; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    /// 0..1 (clamped).
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    /// The origin enum of the fill method, as an int.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int v) { fillOrigin_ = v; }
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float v) { pixelsPerUnitMultiplier_ = v > 0.01f ? v : 0.01f; }
    /// Sprite pixels per canvas unit (see the top of this file).
    float pixelsPerUnit() const;
    bool hasBorder() const;

    void SetNativeSize() override;

    // --- layout element: preferred size is the sprite's pixel size (the borders for sliced images)
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override;
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override;
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Rect DrawingRect() const;
    void SimpleMesh(VertexHelper& vh, Color32 c) const;
    void SlicedMesh(VertexHelper& vh, Color32 c) const;
    void FilledMesh(VertexHelper& vh, Color32 c) const;

    SpritePtr sprite_;
    SpritePtr overrideSprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    float pixelsPerUnitMultiplier_ = 1;
};

KM_ENUM_JSON(Image::Type, {Image::Type::Simple, "Simple"}, {Image::Type::Sliced, "Sliced"},
             {Image::Type::Tiled, "Tiled"}, {Image::Type::Filled, "Filled"})
KM_ENUM_JSON(Image::FillMethod, {Image::FillMethod::Horizontal, "Horizontal"},
             {Image::FillMethod::Vertical, "Vertical"}, {Image::FillMethod::Radial90, "Radial90"},
             {Image::FillMethod::Radial180, "Radial180"}, {Image::FillMethod::Radial360, "Radial360"})

/// A picture without a sprite frame (drawn like a Simple image); kept for templates that use it.
class RawImage : public Graphic {
    KM_COMPONENT(RawImage)
    RawImage() = default;
    const SpritePtr& texture() const { return texture_; }
    void SetTexture(SpritePtr t) { texture_ = std::move(t); }
    /// Normalised part of the picture shown.
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r) { uvRect_ = r; }

private:
    SpritePtr texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
