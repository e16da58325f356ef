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

struct Unit {
    bool grouped = false;
    int layer = 0, order = 0;
    uint32_t seq = 0;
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
        if (unit.grouped) {
            item.unitLayer = unit.layer;
            item.unitOrder = unit.order;
            item.unitSeq = unit.seq;
        } else {
            item.unitLayer = item.layer;
            item.unitOrder = order;
            item.unitSeq = mySeq;
        }
        out.push_back(item);
    }

    void Visit(GameObject* go, Unit unit) {
        if (!go->activeInHierarchy()) return;
        const uint32_t mySeq = ++seq;
        if (auto* group = go->GetComponent<SortingGroup>(); group && group->enabled()) {
            unit.grouped = true;
            unit.layer = SortingLayers::IndexOf(group->sortingLayerName);
            unit.order = group->sortingOrder;
            unit.seq = mySeq;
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

bool Before(const DrawItem& a, const DrawItem& b) {
    // Overlay items (no camera) come after every camera's.
    const bool aOverlay = a.camera == nullptr, bOverlay = b.camera == nullptr;
    if (aOverlay != bOverlay) return bOverlay;
    if (!aOverlay && a.cameraDepth != b.cameraDepth) return a.cameraDepth < b.cameraDepth;
    if (a.unitLayer != b.unitLayer) return a.unitLayer < b.unitLayer;
    if (a.unitOrder != b.unitOrder) return a.unitOrder < b.unitOrder;
    if (a.unitSeq != b.unitSeq) return a.unitSeq < b.unitSeq;
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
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
