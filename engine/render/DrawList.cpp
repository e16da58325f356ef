#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/SortingLayers.h"
#include "engine/twod/Camera.h"
#include "engine/twod/Renderer.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

/// The sorting groups around the object being visited, outermost first.
struct Unit {
    std::array<SortKey, DrawItem::kMaxGroupDepth> groups{};
    int depth = 0;
};

struct Walker {
    std::vector<DrawItem>& out;
    Camera* view;
    uint32_t seq = 0;

    void Push(DrawKind kind, Component* c, const std::string& layerName, int order, const Unit& unit, uint32_t mySeq,
              Camera* camera) {
        DrawItem item;
        item.kind = kind;
        item.component = c;
        item.camera = camera;
        item.cameraDepth = camera ? camera->depth : 0;
        item.layer = SortingLayers::IndexOf(layerName);
        item.order = order;
        item.seq = mySeq;
        item.groups = unit.groups;
        item.groupDepth = unit.depth;
        out.push_back(item);
    }

    void Visit(GameObject* go, Unit unit) {
        if (!go->activeInHierarchy()) return;
        const uint32_t mySeq = ++seq;
        if (auto* group = go->GetComponent<SortingGroup>(); group && group->enabled()) {
            if (group->sortAtRoot) unit.depth = 0;  // leaves the groups around it, e.g. to draw above a mask
            if (unit.depth < DrawItem::kMaxGroupDepth)
                unit.groups[unit.depth++] =
                    SortKey{SortingLayers::IndexOf(group->sortingLayerName), group->sortingOrder, mySeq};
        }
        MeshRenderer* mesh = nullptr;
        SkeletonRenderer* skeleton = nullptr;
        for (const auto& c : go->components()) {
            Component* comp = c.get();
            if (auto* sr = dynamic_cast<SpriteRenderer*>(comp)) {
                if (view && sr->enabled() && sr->sprite)
                    Push(DrawKind::Sprite, sr, sr->sortingLayerName, sr->sortingOrder, unit, mySeq, view);
            } else if (auto* mr = dynamic_cast<MeshRenderer*>(comp)) {
                if (!mesh) mesh = mr;
            } else if (auto* sk = dynamic_cast<SkeletonRenderer*>(comp)) {
                if (!skeleton) skeleton = sk;
            } else if (auto* canvas = dynamic_cast<Canvas*>(comp)) {
                // Canvases sort by their own layer and order, not a sorting group's.
                if (canvas->enabled() && canvas->isSortingCanvas())
                    Push(DrawKind::Canvas, canvas, canvas->sortingLayerName(), canvas->sortingOrder(), Unit{}, mySeq,
                         canvas->eventCamera());
            }
        }
        if (view && skeleton && skeleton->enabled()) {
            if (!mesh)
                Push(DrawKind::Skeleton, skeleton, "Default", 0, unit, mySeq, view);
            else if (mesh->enabled())
                Push(DrawKind::Skeleton, skeleton, mesh->sortingLayerName, mesh->sortingOrder, unit, mySeq, view);
        }
        const auto& children = go->transform()->children();
        for (size_t i = 0; i < children.size(); ++i) Visit(children[i]->gameObject(), unit);
    }
};

bool KeyBefore(const SortKey& a, const SortKey& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.seq < b.seq;
}

/// An item's key at nesting level i: the group it sits in at that level, or its own key past its groups.
SortKey KeyAt(const DrawItem& item, int i) {
    return i < item.groupDepth ? item.groups[i] : SortKey{item.layer, item.order, item.seq};
}

bool Before(const DrawItem& a, const DrawItem& b) {
    // Overlay items (no camera) come after every camera's.
    const bool aOverlay = a.camera == nullptr, bOverlay = b.camera == nullptr;
    if (aOverlay != bOverlay) return bOverlay;
    if (!aOverlay && a.cameraDepth != b.cameraDepth) return a.cameraDepth < b.cameraDepth;
    // Walk down the groups both share; the first level where they part decides, so a group's members
    // (nested groups included) sort among themselves and the group as a whole among its siblings.
    const int levels = std::max(a.groupDepth, b.groupDepth) + 1;
    for (int i = 0; i < levels; ++i) {
        const SortKey ka = KeyAt(a, i), kb = KeyAt(b, i);
        if (KeyBefore(ka, kb)) return true;
        if (KeyBefore(kb, ka)) return false;
    }
    return a.seq < b.seq;
}

}  // namespace

Camera* DrawList::ViewCamera() {
    if (Camera* main = Camera::main()) return main;
    auto all = Camera::allCameras();
    return all.empty() ? nullptr : all.front();
}

void DrawList::Collect(std::vector<DrawItem>& out, Camera** viewCamera) {
    out.clear();
    Camera* view = ViewCamera();
    if (viewCamera) *viewCamera = view;
    Engine* engine = Engine::Current();
    if (!engine) return;
    Walker walker{out, view};
    for (Scene* scene : engine->LoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects()) walker.Visit(root, Unit{});
    std::sort(out.begin(), out.end(), Before);
}

}  // namespace engine
