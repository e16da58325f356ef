/*
 * Queues layout roots whose content changed, rebuilds them in depth order and combines the sizes
 * that layout elements report. MarkLayoutForRebuild fills the UI system's layoutQueue and
 * RebuildMarked empties it, while ForceRebuildLayoutImmediate bypasses the queue; both rebuilding
 * paths end in Rebuild. They share the rebuildingLayout flag, which is raised around the passes so
 * that layout code setting rectangles cannot queue new work. The LayoutUtility functions only
 * read, so their results are as current as the last calculation pass.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// A null or inactive rect counts as having no group, which is also what ends the upward climb in
// MarkLayoutForRebuild at the top of the tree.
bool HasActiveGroup(const RectTransform* rect) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return false;
    for (const auto& [ub, g] : rect->uiComponents().groups)
        if (ub->isActiveAndEnabled()) return true;
    return false;
}

bool HasActiveController(const RectTransform* rect) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return false;
    for (const auto& [ub, c] : rect->uiComponents().controllers)
        if (ub->isActiveAndEnabled()) return true;
    return false;
}

// Children are calculated before the object's own elements, so a group can add up child sizes that
// are already fresh. Without an active group the descent stops here, but the object's own elements
// are still calculated.
template <class Fn>
void PerformLayoutCalculation(RectTransform* rect, Fn&& fn) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return;
    if (HasActiveGroup(rect)) {
        for (int i = 0; i < rect->childCount(); ++i)
            PerformLayoutCalculation(AsRectTransform(rect->children()[static_cast<size_t>(i)]), fn);
    }
    // A pass may add or remove behaviours (the cache is then rebuilt); go by index.
    for (size_t i = 0; i < rect->uiComponents().elements.size(); ++i) {
        // The pair is copied, not bound by reference, because fn may cause the cache to be rebuilt
        // and its vectors replaced.
        const auto [ub, e] = rect->uiComponents().elements[i];
        if (ub->isActiveAndEnabled()) fn(e);
    }
}

// The object's own controllers run before the descent, since the children are placed inside the
// rectangle these set. An object without an active controller ends the descent, so a controller
// further below it is not reached from this root.
template <class Fn>
void PerformLayoutControl(RectTransform* rect, Fn&& fn) {
    if (!HasActiveController(rect)) return;
    for (size_t i = 0; i < rect->uiComponents().controllers.size(); ++i) {
        const auto [ub, c] = rect->uiComponents().controllers[i];
        if (ub->isActiveAndEnabled()) fn(c);
    }
    for (int i = 0; i < rect->childCount(); ++i)
        PerformLayoutControl(AsRectTransform(rect->children()[static_cast<size_t>(i)]), fn);
}

// Counts the transform itself: an object without a parent has depth 1, its child 2, and null gives
// 0.
int Depth(const Transform* t) {
    int d = 0;
    for (; t; t = t->parent()) ++d;
    return d;
}

// Widths are set before the vertical inputs are calculated, so an element may derive its height
// from its final width, as wrapped text does.
void Rebuild(RectTransform* root) {
    PerformLayoutCalculation(root, [](ILayoutElement* e) { e->CalculateLayoutInputHorizontal(); });
    PerformLayoutControl(root, [](ILayoutController* c) { c->SetLayoutHorizontal(); });
    PerformLayoutCalculation(root, [](ILayoutElement* e) { e->CalculateLayoutInputVertical(); });
    PerformLayoutControl(root, [](ILayoutController* c) { c->SetLayoutVertical(); });
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect) return;
    UISystem* ui = UISystem::Get();
    if (!ui || ui->rebuildingLayout) return;
    RectTransform* root = rect;
    // With group A over group B over an item, marking the item yields A. The first parent without
    // an active group ends the climb, even if a group sits higher up.
    for (RectTransform* p = rect->parentRectTransform(); HasActiveGroup(p); p = p->parentRectTransform()) root = p;
    // With no group above and no controller of its own, a rebuild from here would set nothing.
    if (root == rect && !HasActiveController(rect)) return;
    // One entry per root is enough, however many of its descendants are marked.
    for (const auto& r : ui->layoutQueue)
        if (r.Get() == root) return;
    ui->layoutQueue.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot) return;
    UISystem* ui = UISystem::Get();
    // The earlier value is put back afterwards, so a call made from inside a running rebuild does
    // not lower the flag for the outer one.
    const bool wasRebuilding = ui && ui->rebuildingLayout;
    if (ui) ui->rebuildingLayout = true;
    Rebuild(layoutRoot);
    if (ui) ui->rebuildingLayout = wasRebuilding;
}

void LayoutRebuilder::RebuildMarked() {
    UISystem* ui = UISystem::Get();
    if (!ui || ui->layoutQueue.empty() || ui->rebuildingLayout) return;
    // References are kept instead of raw pointers because rebuilding one root may destroy or hide
    // a later one; the loop below looks each up again.
    std::vector<std::pair<int, Ref<RectTransform>>> roots;
    for (const auto& r : ui->layoutQueue)
        if (RectTransform* rt = r.Get()) roots.emplace_back(Depth(rt), r);
    ui->layoutQueue.clear();
    // Depths 3, 1, 3 become 1, 3, 3, and the stable sort keeps roots of equal depth in the order
    // they were marked.
    std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    ui->rebuildingLayout = true;
    for (const auto& [depth, r] : roots)
        if (RectTransform* rt = r.Get(); rt && rt->gameObject()->activeInHierarchy()) Rebuild(rt);
    ui->rebuildingLayout = false;
}

bool LayoutRebuilder::IsRebuildingLayout() {
    UISystem* ui = UISystem::Get();
    return ui && ui->rebuildingLayout;
}

// ---------------------------------------------------------------- LayoutUtility

namespace LayoutUtility {

namespace {
// Among equal priorities the larger value wins. With 50 at priority 0, then -1 and 30 at priority
// 1, the result goes from 50 to 30. The fallback is returned when no enabled element has an
// opinion.
float Property(const RectTransform* rect, float (*get)(const ILayoutElement*), float fallback) {
    if (!rect) return fallback;
    float value = fallback;
    int maxPriority = std::numeric_limits<int>::min();
    for (const auto& [ub, e] : rect->uiComponents().elements) {
        if (!ub->isActiveAndEnabled()) continue;
        const int priority = e->layoutPriority();
        if (priority < maxPriority) continue;
        const float v = get(e);
        // This comes before maxPriority is raised, so a high-priority element without an opinion
        // does not shut out lower ones.
        if (v < 0) continue;
        if (priority > maxPriority) {
            value = v;
            maxPriority = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}
}  // namespace

float GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement* e) { return e->minWidth(); }, 0)
                     : Property(
                           rect, [](const ILayoutElement* e) { return e->minHeight(); }, 0);
}

// Min and preferred are resolved separately and the larger is taken: min 80 with preferred 50
// gives 80.
float GetPreferredSize(const RectTransform* rect, int axis) {
    if (axis == 0)
        return std::max(Property(
                            rect, [](const ILayoutElement* e) { return e->minWidth(); }, 0),
                        Property(
                            rect, [](const ILayoutElement* e) { return e->preferredWidth(); }, 0));
    return std::max(Property(
                        rect, [](const ILayoutElement* e) { return e->minHeight(); }, 0),
                    Property(
                        rect, [](const ILayoutElement* e) { return e->preferredHeight(); }, 0));
}

float GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement* e) { return e->flexibleWidth(); }, 0)
                     : Property(
                           rect, [](const ILayoutElement* e) { return e->flexibleHeight(); }, 0);
}

// Each size tracks its own best priority, so min may come from one element and preferred from
// another. A null rect gives three zeros.
void GetSizes(const RectTransform* rect, int axis, float& min, float& preferred, float& flexible) {
    min = 0;
    preferred = 0;
    flexible = 0;
    if (!rect) return;
    constexpr int kNone = std::numeric_limits<int>::min();
    int pMin = kNone, pPref = kNone, pFlex = kNone;
    auto take = [](float v, int priority, float& value, int& best) {
        if (v < 0 || priority < best) return;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    };
    const auto& elements = rect->uiComponents().elements;
    for (const auto& [ub, e] : elements) {
        if (!ub->isActiveAndEnabled()) continue;
        const int priority = e->layoutPriority();
        if (axis == 0) {
            take(e->minWidth(), priority, min, pMin);
            take(e->preferredWidth(), priority, preferred, pPref);
            take(e->flexibleWidth(), priority, flexible, pFlex);
        } else {
            take(e->minHeight(), priority, min, pMin);
            take(e->preferredHeight(), priority, preferred, pPref);
            take(e->flexibleHeight(), priority, flexible, pFlex);
        }
    }
    preferred = std::max(min, preferred);
}

// Null counts as ignored, so a child that is no rectangle transform is left out of the layout.
bool IgnoresLayout(const RectTransform* rect) {
    if (!rect) return true;
    for (const auto& [ub, i] : rect->uiComponents().ignorers)
        if (ub->isActiveAndEnabled() && i->ignoreLayout()) return true;
    return false;
}

}  // namespace LayoutUtility

}  // namespace engine
