/*
 * Computes the world rectangles that masks leave visible and tests points against holes. Both
 * masks go through WorldBox and differ only in the inset they pass. Enabled HoleCut objects are
 * listed in the UI system's holes, which OnEnable and OnDisable keep in step.
 */
#include "engine/ui/Mask.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

KM_REGISTER_COMPONENT_FIELDS(Mask, UIBehaviour, MakeField<Mask>("showMaskGraphic", &Mask::showMaskGraphic_))
KM_REGISTER_COMPONENT_FIELDS(RectMask2D, UIBehaviour, MakeField<RectMask2D>("padding", &RectMask2D::padding_))
KM_REGISTER_COMPONENT_FIELDS(HoleCut, UIBehaviour, MakeField<HoleCut>("maskGraphic", &HoleCut::maskGraphic_),
                             MakeField<HoleCut>("passThrough", &HoleCut::passThrough_))

namespace {
// The inset is applied in local space, so it scales and turns with the object. The result encloses
// the four transformed corners: a 100 by 100 rect turned by 45 degrees gives a box about 141 wide.
Rect WorldBox(const RectTransform* rt, Vector4 inset) {
    Vector3 c[4];
    const Rect r = rt->rect();
    const float x0 = r.xMin() + inset.x, y0 = r.yMin() + inset.y, x1 = r.xMax() - inset.z, y1 = r.yMax() - inset.w;
    const Matrix4x4 m = rt->localToWorldMatrix();
    c[0] = m.MultiplyPoint({x0, y0, 0});
    c[1] = m.MultiplyPoint({x0, y1, 0});
    c[2] = m.MultiplyPoint({x1, y1, 0});
    c[3] = m.MultiplyPoint({x1, y0, 0});
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, c[i].x);
        maxX = std::max(maxX, c[i].x);
        minY = std::min(minY, c[i].y);
        maxY = std::max(maxY, c[i].y);
    }
    return Rect::MinMaxRect(minX, minY, maxX, maxY);
}
}  // namespace

Rect MaskBase::VisibleWorldRect() const {
    const RectTransform* rt = rectTransform();
    return rt ? WorldBox(rt, {}) : Rect{};
}

void MaskBase::OnEnable() { UIBehaviour::OnEnable(); }
void MaskBase::OnDisable() { UIBehaviour::OnDisable(); }

Rect RectMask2D::VisibleWorldRect() const {
    const RectTransform* rt = rectTransform();
    return rt ? WorldBox(rt, padding_) : Rect{};
}

// An assigned graphic wins; once it is unset or gone, the parent's graphic is used, and an object
// without a parent yields null.
Graphic* HoleCut::maskGraphic() const {
    if (Graphic* g = maskGraphic_.Get()) return g;
    Transform* p = transform()->parent();
    return p ? p->gameObject()->GetComponent<Graphic>() : nullptr;
}

void HoleCut::SetMaskGraphic(Graphic* g) { maskGraphic_ = g; }

bool HoleCut::ContainsWorldPoint(Vector2 world) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    // The point is given the rect's own world z before it is taken into local space, where
    // rotation and scale no longer matter. Points on the edges count as inside.
    const Vector3 local = rt->InverseTransformPoint({world.x, world.y, rt->position().z});
    const Rect r = rt->rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void HoleCut::OnEnable() {
    UIBehaviour::OnEnable();
    if (UISystem* ui = UISystem::Get()) ui->holes.push_back(this);
}

void HoleCut::OnDisable() {
    // The list holds raw pointers, so the entry has to go before this object can be destroyed.
    if (UISystem* ui = UISystem::Get()) std::erase(ui->holes, this);
    UIBehaviour::OnDisable();
}

}  // namespace engine
