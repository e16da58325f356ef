/*
 * Works out what a renderer needs to draw a graphic and whether a pointer hit on it counts. Tint,
 * clipping and hit tests walk up the hierarchy on every call, so they follow changes above the
 * object without being told; the canvas lookup is cached against the UISystem version. The mesh is
 * rebuilt on each request, which leaves layout as the one thing the dirty calls have to mark.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

KM_REGISTER_COMPONENT_FIELDS(Graphic, UIBehaviour, MakeField<Graphic>("color", &Graphic::color_),
                             MakeField<Graphic>("raycastTarget", &Graphic::raycastTarget_))

// ---------------------------------------------------------------- where and how it is drawn

Canvas* Graphic::canvas() const {
    UISystem* ui = UISystem::Get();
    const uint64_t version = ui ? ui->version() : 0;
    // Version 0 stands for no UISystem and is never trusted as a cache hit. A null result is
    // cached too. Whatever changes the outcome of the walk below must change the version, or the
    // old pointer is returned.
    if (canvasVersion_ == version && version != 0) return canvas_;
    canvasVersion_ = version;
    canvas_ = nullptr;
    for (const Transform* t = transform(); t && !canvas_; t = t->parent()) {
        for (const auto& c : t->gameObject()->components())
            if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && cv->isActiveAndEnabled()) {
                canvas_ = cv;
                break;
            }
    }
    return canvas_;
}

// depth_ can still hold an index from when the graphic was last active, hence the check.
int Graphic::depth() const { return isActiveAndEnabled() ? depth_ : -1; }

void Graphic::GetWorldCorners(Vector3 corners[4]) const {
    if (const RectTransform* rt = rectTransform()) {
        rt->GetWorldCorners(corners);
        return;
    }
    // Without a RectTransform all four corners collapse to the object's position, an area of zero.
    const Vector3 p = transform()->position();
    for (int i = 0; i < 4; ++i) corners[i] = p;
}

std::array<Vector3, 4> Graphic::GetWorldCorners() const {
    std::array<Vector3, 4> c;
    GetWorldCorners(c.data());
    return c;
}

Color Graphic::GetRendererTint() const {
    Color t = tint_;
    // Fading touches alpha alone: tint alpha 0.5, fade 0.5 and group alpha 0.8 give 0.2.
    t.a *= fadeAlpha_ * CanvasGroup::StateAt(transform()).alpha;
    return t;
}

Color Graphic::GetDrawColor() const { return color_ * GetRendererTint(); }

// Starts at the parent, so a mask does not clip a graphic on its own object. worldClip is written
// only when the result is true.
bool Graphic::GetClipRect(Rect& worldClip) const {
    bool clipped = false;
    for (const Transform* t = transform()->parent(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            auto* m = dynamic_cast<MaskBase*>(c.get());
            if (!m || !m->isActiveAndEnabled()) continue;
            const Rect r = m->VisibleWorldRect();
            if (!clipped) {
                worldClip = r;
                clipped = true;
            } else {
                const float x0 = std::max(worldClip.xMin(), r.xMin()), y0 = std::max(worldClip.yMin(), r.yMin());
                const float x1 = std::min(worldClip.xMax(), r.xMax()), y1 = std::min(worldClip.yMax(), r.yMax());
                // Masks that do not overlap must not give a negative size: x ranges 0 to 10 and 20
                // to 30 give x0 = 20 and x1 = 10, stored as 20 to 20. The result still counts as
                // clipped, with nothing visible.
                worldClip = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
            }
        }
        // Tested after this object's masks, so a mask beside the overriding canvas still clips
        // while those further up do not.
        if (auto* cv = t->gameObject()->GetComponent<Canvas>(); cv && cv->enabled() && cv->overrideSorting()) break;
    }
    return clipped;
}

void Graphic::GetHoles(std::vector<std::array<Vector3, 4>>& out) const {
    out.clear();
    UISystem* ui = UISystem::Get();
    if (!ui) return;
    for (HoleCut* h : ui->holes)
        if (h->maskGraphic() == this && h->isActiveAndEnabled())
            if (const RectTransform* rt = h->rectTransform()) out.push_back(rt->GetWorldCorners());
}

// Effects run in component order, each on the output of the one before. The returned reference is
// to a member that the next call clears and refills.
const VertexHelper& Graphic::GetMesh() {
    mesh_.Clear();
    OnPopulateMesh(mesh_);
    for (const auto& c : gameObject()->components())
        if (auto* m = dynamic_cast<IMeshModifier*>(c.get()))
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); !b || b->isActiveAndEnabled()) m->ModifyMesh(mesh_);
    return mesh_;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    const Color32 c(color_);
    const UIVertex quad[4] = {{{r.xMin(), r.yMin(), 0}, c, {0, 0}},
                              {{r.xMin(), r.yMax(), 0}, c, {0, 1}},
                              {{r.xMax(), r.yMax(), 0}, c, {1, 1}},
                              {{r.xMax(), r.yMin(), 0}, c, {1, 0}}};
    vh.AddUIVertexQuad(quad);
}

void Graphic::CrossFadeColor(const Color& target, float, bool, bool useAlpha) {
    // Without useAlpha the current tint alpha survives and only the three colour channels change.
    tint_ = useAlpha ? target : Color{target.r, target.g, target.b, tint_.a};
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) { fadeAlpha_ = alpha; }

// ---------------------------------------------------------------- hits

bool Graphic::Raycast(Vector2 screenPoint, Camera* eventCamera) const {
    // Holes are tested in world space, so the point is converted through the canvas first; with no
    // holes that lookup is skipped. Only pass-through holes refuse the hit.
    if (UISystem* ui = UISystem::Get(); ui && !ui->holes.empty()) {
        if (Canvas* cv = canvas()) {
            const Vector3 w = cv->ScreenToWorldPoint(screenPoint);
            for (HoleCut* h : ui->holes)
                if (h->passThrough() && h->isActiveAndEnabled() && h->maskGraphic() == this &&
                    h->ContainsWorldPoint({w.x, w.y}))
                    return false;
        }
    }
    // Unlike the clip walk this begins at the graphic itself, so a filter on its own object can
    // refuse the hit.
    for (RectTransform* rt = rectTransform(); rt; rt = rt->parentRectTransform()) {
        const UIComponentCache& cache = rt->uiComponents();
        for (const auto& [ub, f] : cache.raycastFilters)
            if (ub->isActiveAndEnabled() && !f->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        // The sorting canvas ends the walk after its own filters have been asked; filters above it
        // have no say.
        if (cache.canvas && cache.canvas->enabled() && cache.canvas->isSortingCanvas()) break;
    }
    return true;
}

// ---------------------------------------------------------------- life cycle

void Graphic::SetLayoutDirty() {
    if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::OnEnable() {
    UIBehaviour::OnEnable();
    SetAllDirty();
}

void Graphic::OnDisable() {
    UIBehaviour::OnDisable();
    // Calls the rebuilder directly because SetLayoutDirty does nothing for an inactive graphic,
    // and the layout must still close the gap this one leaves.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::OnTransformParentChanged() { SetAllDirty(); }

// ---------------------------------------------------------------- mesh effects

Graphic* BaseMeshEffect::graphic() const { return GetComponent<Graphic>(); }

void BaseMeshEffect::OnEnable() { UIBehaviour::OnEnable(); }
void BaseMeshEffect::OnDisable() { UIBehaviour::OnDisable(); }

}  // namespace engine
