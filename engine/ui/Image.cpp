/*
 * Builds the mesh and the layout sizes of a sprite shown in a UI rect. Changing the sprite, its
 * override or the type marks the graphic dirty, and OnPopulateMesh then picks a builder by type:
 * one quad, a nine-cell grid, or a cropped quad or triangle fan for fills. Mesh, layout and native
 * size read the effective sprite through overrideSprite(), so an override affects them together.
 * Sprite pixels become canvas units by dividing by pixelsPerUnit(). Quads and fans both wind
 * clockwise, with UVs running 0..1 over the whole sprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The override sprite is not a registered field; it is set through SetOverrideSprite.
KM_REGISTER_COMPONENT_FIELDS(
    Image, Graphic, MakeField<Image>("sprite", &Image::sprite_), MakeField<Image>("imageType", &Image::type_),
    MakeField<Image>("preserveAspect", &Image::preserveAspect_), MakeField<Image>("fillCenter", &Image::fillCenter_),
    MakeField<Image>("fillMethod", &Image::fillMethod_), MakeField<Image>("fillAmount", &Image::fillAmount_),
    MakeField<Image>("fillClockwise", &Image::fillClockwise_), MakeField<Image>("fillOrigin", &Image::fillOrigin_),
    MakeField<Image>("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier_))

KM_REGISTER_COMPONENT_FIELDS(RawImage, Graphic, MakeField<RawImage>("texture", &RawImage::texture_),
                             MakeField<RawImage>("uvRect", &RawImage::uvRect_))

// ---------------------------------------------------------------- properties

void Image::SetSprite(SpritePtr sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetAllDirty();
}

void Image::SetOverrideSprite(SpritePtr sprite) {
    // Compares with the override itself, not the effective sprite, so null here means "no
    // override" and returns early only when none was set.
    if (sprite == overrideSprite_) return;
    overrideSprite_ = std::move(sprite);
    SetAllDirty();
}

void Image::SetType(Type t) {
    if (t == type_) return;
    type_ = t;
    SetAllDirty();
}

// Both values fall back to 100 when missing or not positive, which also keeps the division valid.
// A sprite at 200 on a canvas at 100 gives 2, so 64 sprite pixels span 32 canvas units.
float Image::pixelsPerUnit() const {
    const Sprite* s = overrideSprite().get();
    const float spritePpu = s && s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 100.0f;
    const Canvas* c = canvas();
    const float ref = c && c->referencePixelsPerUnit() > 0 ? c->referencePixelsPerUnit() : 100.0f;
    return spritePpu / ref;
}

bool Image::hasBorder() const {
    const Sprite* s = overrideSprite().get();
    return s && s->hasBorder();
}

void Image::SetNativeSize() {
    const Sprite* s = overrideSprite().get();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    // The anchors are closed first because sizeDelta is relative to the anchor span; only with
    // both anchors equal is it the rect's actual size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(s->rect.size() / pixelsPerUnit());
    SetAllDirty();
}

float Image::minWidth() const {
    const Sprite* s = overrideSprite().get();
    // Only the bordered types have a minimum: the two borders with nothing between them. Borders
    // of 10 and 14 pixels at 2 pixels per unit give 12.
    if (!s || (type_ != Type::Sliced && type_ != Type::Tiled)) return 0;
    return (s->border.x + s->border.z) / pixelsPerUnit();
}

float Image::minHeight() const {
    const Sprite* s = overrideSprite().get();
    if (!s || (type_ != Type::Sliced && type_ != Type::Tiled)) return 0;
    return (s->border.y + s->border.w) / pixelsPerUnit();
}

float Image::preferredWidth() const {
    const Sprite* s = overrideSprite().get();
    if (!s) return 0;
    // The middle of a bordered image can stretch freely, so its preferred size is just the
    // borders, equal to the minimum.
    if (type_ == Type::Sliced || type_ == Type::Tiled) return minWidth();
    return s->rect.width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    const Sprite* s = overrideSprite().get();
    if (!s) return 0;
    if (type_ == Type::Sliced || type_ == Type::Tiled) return minHeight();
    return s->rect.height / pixelsPerUnit();
}

// ---------------------------------------------------------------- mesh

Rect Image::DrawingRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    const Sprite* s = overrideSprite().get();
    // The size checks keep both ratios free of division by zero; an empty rect or sprite leaves
    // the rect as it is.
    if (preserveAspect_ && s && s->rect.width > 0 && s->rect.height > 0 && r.width > 0 && r.height > 0) {
        const float spriteRatio = s->rect.width / s->rect.height;
        const Vector2 pivot = rt->pivot();
        // A sprite relatively wider than the rect keeps the full width and loses height; otherwise
        // it keeps the height and loses width. The space freed is shared out by the pivot: a
        // square sprite in a 200x100 rect becomes 100 wide, and pivot.x 0.5 moves it right by 50.
        if (spriteRatio > r.width / r.height) {
            const float old = r.height;
            r.height = r.width / spriteRatio;
            r.y += (old - r.height) * pivot.y;
        } else {
            const float old = r.width;
            r.width = r.height * spriteRatio;
            r.x += (old - r.width) * pivot.x;
        }
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    const Color32 c(color_);
    const Sprite* s = overrideSprite().get();
    // Without a sprite the base class draws the plain rect, whatever the type. The builders below
    // therefore run with a sprite present, which SlicedMesh relies on when it dereferences it.
    if (!s) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    switch (type_) {
        case Type::Simple:
            SimpleMesh(vh, c);
            break;
        case Type::Sliced:
        case Type::Tiled:
            // With no border there is nothing to slice, so the image falls back to the single
            // quad, where preserveAspect applies again.
            if (hasBorder())
                SlicedMesh(vh, c);
            else
                SimpleMesh(vh, c);
            break;
        case Type::Filled:
            FilledMesh(vh, c);
            break;
    }
}

void Image::SimpleMesh(VertexHelper& vh, Color32 c) const {
    const Rect r = DrawingRect();
    const UIVertex quad[4] = {{{r.xMin(), r.yMin(), 0}, c, {0, 0}},
                              {{r.xMin(), r.yMax(), 0}, c, {0, 1}},
                              {{r.xMax(), r.yMax(), 0}, c, {1, 1}},
                              {{r.xMax(), r.yMin(), 0}, c, {1, 0}}};
    vh.AddUIVertexQuad(quad);
}

// Lays out a 3x3 grid over the full rect, not DrawingRect(), so preserveAspect has no effect here.
// The border's x, y, z and w are left, bottom, right and top.
void Image::SlicedMesh(VertexHelper& vh, Color32 c) const {
    const Sprite& s = *overrideSprite();
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect{};
    const float ppu = pixelsPerUnit() * pixelsPerUnitMultiplier_;
    // Borders in canvas units, shrunk together when the rect is smaller than both of them.
    float left = s.border.x / ppu, bottom = s.border.y / ppu, right = s.border.z / ppu, top = s.border.w / ppu;
    // Both borders shrink by one factor so that they meet without overlapping: 20 and 20 in a
    // width of 30 give k = 0.75 and 15 each. The second test avoids dividing by zero when neither
    // border has width.
    if (left + right > r.width && left + right > 0) {
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    const float sw = s.rect.width > 0 ? s.rect.width : 1, sh = s.rect.height > 0 ? s.rect.height : 1;
    // UV cuts come from the unscaled border, so a shrunken corner still shows its whole corner of
    // the sprite, only smaller.
    const float us[4] = {0, s.border.x / sw, 1 - s.border.z / sw, 1};
    const float vs[4] = {0, s.border.y / sh, 1 - s.border.w / sh, 1};
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (x == 1 && y == 1 && !fillCenter_) continue;
            // Skips cells without area, such as a column whose border is 0 or the middle once the
            // borders have used up the rect.
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            const UIVertex quad[4] = {{{xs[x], ys[y], 0}, c, {us[x], vs[y]}},
                                      {{xs[x], ys[y + 1], 0}, c, {us[x], vs[y + 1]}},
                                      {{xs[x + 1], ys[y + 1], 0}, c, {us[x + 1], vs[y + 1]}},
                                      {{xs[x + 1], ys[y], 0}, c, {us[x + 1], vs[y]}}};
            vh.AddUIVertexQuad(quad);
        }
}

void Image::FilledMesh(VertexHelper& vh, Color32 c) const {
    const Rect r = DrawingRect();
    if (fillAmount_ <= 0 || r.width <= 0 || r.height <= 0) return;
    // UVs follow the position within the whole rect, so a partial fill crops the sprite instead of
    // squeezing it in.
    auto uvOf = [&](float x, float y) { return Vector2{(x - r.xMin()) / r.width, (y - r.yMin()) / r.height}; };
    auto addQuad = [&](float x0, float y0, float x1, float y1) {
        const UIVertex quad[4] = {{{x0, y0, 0}, c, uvOf(x0, y0)},
                                  {{x0, y1, 0}, c, uvOf(x0, y1)},
                                  {{x1, y1, 0}, c, uvOf(x1, y1)},
                                  {{x1, y0, 0}, c, uvOf(x1, y0)}};
        vh.AddUIVertexQuad(quad);
    };
    const float a = fillAmount_;
    if (fillMethod_ == FillMethod::Horizontal) {
        // Any origin other than Right fills from the left. With width 200 and amount 0.25 the quad
        // covers the 50 units next to the chosen edge.
        if (fillOrigin_ == static_cast<int>(OriginHorizontal::Right))
            addQuad(r.xMax() - r.width * a, r.yMin(), r.xMax(), r.yMax());
        else
            addQuad(r.xMin(), r.yMin(), r.xMin() + r.width * a, r.yMax());
        return;
    }
    if (fillMethod_ == FillMethod::Vertical) {
        if (fillOrigin_ == static_cast<int>(OriginVertical::Top))
            addQuad(r.xMin(), r.yMax() - r.height * a, r.xMax(), r.yMax());
        else
            addQuad(r.xMin(), r.yMin(), r.xMax(), r.yMin() + r.height * a);
        return;
    }
    // Radial fills: a fan from the centre over the part of the rect the sweep covers.
    Vector2 centre = r.center();
    // Angles are in degrees, 0 pointing right and growing counter-clockwise. The start tables hold
    // the first edge of a clockwise fill; masking the origin with 3 keeps the index within the
    // four entries for any int.
    float start = 0, full = 360;
    const int o = fillOrigin_;
    if (fillMethod_ == FillMethod::Radial90) {
        full = 90;
        const Vector2 corners[4] = {
            {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        const float starts[4] = {90, 0, -90, 180};
        centre = corners[o & 3];
        start = starts[o & 3];
    } else if (fillMethod_ == FillMethod::Radial180) {
        full = 180;
        const Vector2 centres[4] = {
            {r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
        const float starts[4] = {180, 90, 0, -90};
        centre = centres[o & 3];
        start = starts[o & 3];
    } else {
        const float starts[4] = {-90, 0, 90, 180};
        start = starts[o & 3];
    }
    float sweep = -full * a;
    // A counter-clockwise fill begins at the opposite edge of the same sector: Radial90 from the
    // bottom left starts at 0 instead of 90 and turns upward. A full circle has just one starting
    // edge, so it needs no shift.
    if (!fillClockwise_) {
        if (full < 360) start -= full;
        sweep = full * a;
    }
    // Finds where a ray from the centre leaves the rect: the nearest side it heads for wins.
    // Near-zero components are ignored, because cos(90 degrees) comes out as a tiny non-zero
    // float; with the centre on a vertical side, that side would give t = 0 and collapse the point
    // onto the centre.
    auto boundary = [&](float degrees) {
        const float rad = degrees * Mathf::Deg2Rad;
        const Vector2 d{std::cos(rad), std::sin(rad)};
        float t = std::numeric_limits<float>::max();
        if (d.x > 1e-6f) t = std::min(t, (r.xMax() - centre.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, (r.xMin() - centre.x) / d.x);
        if (d.y > 1e-6f) t = std::min(t, (r.yMax() - centre.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, (r.yMin() - centre.y) / d.y);
        return centre + d * std::max(t, 0.0f);
    };
    // Outline points paired with their angle from the start, measured in the sweep direction.
    std::vector<std::pair<float, Vector2>> rim;
    rim.emplace_back(0.0f, boundary(start));
    const float dir = sweep < 0 ? -1.0f : 1.0f;
    const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (const Vector2& k : corners) {
        const Vector2 d = k - centre;
        // For Radial90 the centre is itself a corner, which has no direction and would add an
        // empty triangle.
        if (d.sqrMagnitude() < 1e-8f) continue;
        // Measures the corner's angle from the start along the sweep, wrapped to 0..360. On a
        // square, a half Radial360 fill clockwise from the bottom has start -90: the bottom left
        // corner (-135) gives 45 and the top left (135) gives -225, wrapped to 135. Both lie below
        // 180 and join the rim; the right-hand corners give 225 and 315 and stay out.
        float rel = std::fmod((std::atan2(d.y, d.x) * Mathf::Rad2Deg - start) * dir, 360.0f);
        if (rel < 0) rel += 360.0f;
        if (rel > 1e-4f && rel < std::fabs(sweep)) rim.emplace_back(rel, k);
    }
    // The corners come in table order, so they must be sorted by angle for the fan not to fold
    // over itself. The start point stays first and the end point is appended afterwards.
    std::sort(rim.begin() + 1, rim.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    rim.emplace_back(std::fabs(sweep), boundary(start + sweep));
    // Indices are offset by the vertices already in the helper. The centre sits at base and rim
    // point k at base + 1 + k.
    const int base = vh.currentVertCount();
    vh.AddVert({centre.x, centre.y, 0}, c, uvOf(centre.x, centre.y));
    for (const auto& [rel, p] : rim) vh.AddVert({p.x, p.y, 0}, c, uvOf(p.x, p.y));
    // Joins each neighbouring pair of rim points to the centre, so n points give n - 1 triangles.
    // A counter-clockwise rim swaps the last two indices to keep the winding equal to that of the
    // quads.
    for (int i = 1; i + 1 < static_cast<int>(rim.size()) + 1; ++i) {
        if (dir < 0)
            vh.AddTriangle(base, base + i, base + i + 1);
        else
            vh.AddTriangle(base, base + i + 1, base + i);
    }
}

}  // namespace engine
