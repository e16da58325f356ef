/*
 * Places root canvases over the screen or in front of a camera, orders canvases for drawing, and
 * walks a canvas' objects to resolve its graphics or to hit-test them. Enabled canvases are listed
 * in the UISystem, and UpdateRootCanvases goes through that list. ResolveGraphics and Raycast
 * share one Walk over a flat, parent-first node list, so group state, clipping and depth agree
 * between drawing and touch. ForceUpdateCanvases places the roots before the layout phases run,
 * because layout needs the final root sizes. UI versions and transform change stamps let placement
 * and the node list skip work when nothing they depend on has moved.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/render/SortingLayers.h"
#include "engine/twod/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

KM_REGISTER_COMPONENT_FIELDS(Canvas, UIBehaviour, MakeField<Canvas>("renderMode", &Canvas::renderMode_),
                             MakeField<Canvas>("worldCamera", &Canvas::worldCamera_),
                             MakeField<Canvas>("planeDistance", &Canvas::planeDistance_),
                             MakeField<Canvas>("sortingLayerName", &Canvas::sortingLayerName_),
                             MakeField<Canvas>("sortingOrder", &Canvas::sortingOrder_),
                             MakeField<Canvas>("overrideSorting", &Canvas::overrideSorting_),
                             MakeField<Canvas>("scaleFactor", &Canvas::scaleFactor_),
                             MakeField<Canvas>("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit_),
                             MakeField<Canvas>("pixelPerfect", &Canvas::pixelPerfect_))

KM_REGISTER_COMPONENT_FIELDS(GraphicRaycaster, UIBehaviour,
                             MakeField<GraphicRaycaster>("ignoreReversedGraphics",
                                                         &GraphicRaycaster::ignoreReversedGraphics_))

// ---------------------------------------------------------------- internal state

/// One object of a sorting canvas' tree, in depth-first order.
struct Canvas::Node {
    Ref<Transform> alive;  // a plain transform's destruction changes no UI version; this notices it
    Transform* transform = nullptr;
    RectTransform* rect = nullptr;
    // Index in nodes_, or -1 for the canvas' own object. A parent is stored before its children,
    // so Walk finds its state already computed.
    int parent = -1;
    // The group, graphic and mask are kept even when disabled; Walk checks enabled() when it gets
    // to them.
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    MaskBase* mask = nullptr;
};

namespace {

/// local (u, v) → world (a u + c v + tx, b u + d v + ty): a transform projected on the canvas plane.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Takes the x and y rows of the matrix and drops z, which projects the transform on the plane.
    static Affine FromMatrix(const Matrix4x4& m) { return {m(0, 0), m(1, 0), m(0, 1), m(1, 1), m(0, 3), m(1, 3)}; }
    // The argument is applied first. With a scale of 2 and a shift of 10 here, and a shift of 3 in
    // l, the result shifts by 2 * 3 + 10 = 16.
    Affine Then(const Affine& l) const {  // this ∘ l
        return {a * l.a + c * l.b, b * l.a + d * l.b,        a * l.c + c * l.d,
                b * l.c + d * l.d, a * l.tx + c * l.ty + tx, b * l.tx + d * l.ty + ty};
    }
    bool Inverse(Vector2 p, Vector2& out) const {
        const float det = a * d - b * c;
        // A map squashed to a line or a point, by zero scale or by being seen edge-on, has no
        // inverse. Walk then treats the graphic as not hit.
        if (std::fabs(det) < 1e-12f) return false;
        const float x = p.x - tx, y = p.y - ty;
        out = {(d * x - c * y) / det, (-b * x + a * y) / det};
        return true;
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
};

/// A transform's local placement as a plane map, when it turns only about z.
bool LocalAffine(const Transform* t, Affine& out) {
    const Quaternion q = t->localRotation();
    // A turn about x or y brings z into play for the children, which a plane map cannot carry, so
    // the caller must use full matrices.
    if (q.x != 0.0f || q.y != 0.0f) return false;
    const Vector3 s = t->localScale();
    const Vector3 p = t->localPosition();
    // Double-angle forms for a unit quaternion. A turn of 90 degrees has w and z near 0.707,
    // giving cs = 0 and sn = 1, so local x points along +y.
    const float cs = q.w * q.w - q.z * q.z, sn = 2.0f * q.w * q.z;
    out = {s.x * cs, s.x * sn, -s.y * sn, s.y * cs, p.x, p.y};
    return true;
}

}  // namespace

// What one node hands down to its children. Walk copies the parent's state, applies the node's own
// group and placement, and adds the node's mask last.
struct Canvas::WalkState {
    float alpha = 1;
    bool interactable = true;
    bool blocks = true;
    bool clipped = false;  // for the children
    Rect clip;
    // Filled in raycast walks only; drawing does not need it.
    Affine world;
    bool full = false;  // a turn out of the plane above: use full matrices below
};

namespace {

bool Intersect(const Rect& a, const Rect& b, Rect& out) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    out = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
    return x1 > x0 && y1 > y0;
}

// Edges count as inside, so a touch on a mask's border still reaches what the mask clips.
bool ContainsInclusive(const Rect& r, Vector2 p) {
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

template <class T>
T* EnabledOnSlow(const GameObject* go) {
    // The registered type chain answers "is it a T" without the string compares of a dynamic cast
    // (nothing derives from these types without registering).
    const TypeInfo* type = T::StaticType();
    for (const auto& c : go->components()) {
        const TypeInfo* info = c ? c->GetTypeInfo() : nullptr;
        // Components without type information fall back to the dynamic cast; a null entry fails
        // that cast and is skipped.
        if (info ? !info->IsA(type) : !dynamic_cast<T*>(c.get())) continue;
        if (auto* t = static_cast<T*>(c.get()); t->enabled()) return t;
    }
    return nullptr;
}

/// The first enabled T on the object; a rectangle's cached lists answer without type checks when it
/// has at most one T.
template <class T>
T* EnabledOn(const GameObject* go) {
    RectTransform* rt = AsRectTransform(go->transform());
    if (!rt) return EnabledOnSlow<T>(go);
    const UIComponentCache& ui = rt->uiComponents();
    T* first = nullptr;
    int count = 0;
    if constexpr (std::is_same_v<T, Canvas>) {
        first = ui.canvas;
        count = ui.canvasCount;
    } else if constexpr (std::is_same_v<T, CanvasScaler>) {
        first = ui.scaler;
        count = ui.scalerCount;
    } else if constexpr (std::is_same_v<T, GraphicRaycaster>) {
        first = ui.raycaster;
        count = ui.raycasterCount;
    } else {
        return EnabledOnSlow<T>(go);
    }
    // The cache holds a single pointer per type. With two or more, the one it holds might be
    // disabled while a later one is enabled, so the components are searched in full.
    if (count > 1) return EnabledOnSlow<T>(go);
    return first && first->enabled() ? first : nullptr;
}

// Starts at the parent, so a canvas on t's own object is not found. Disabled canvases and inactive
// objects are passed over and the search goes on upwards.
Canvas* EnabledCanvasAbove(const Transform* t) {
    for (const Transform* p = t ? t->parent() : nullptr; p; p = p->parent())
        if (Canvas* c = EnabledOn<Canvas>(p->gameObject()); c && p->gameObject()->activeInHierarchy()) return c;
    return nullptr;
}

/// Sort key of a sorting canvas.
struct SortKey {
    int overlay = 0;
    float cameraDepth = 0;
    int layer = 0;
    int order = 0;
    std::vector<int> path;
};

SortKey KeyOf(const Canvas* c) {
    SortKey k;
    Camera* cam = c->eventCamera();
    // Canvases without an event camera sort after all those with one, so they draw on top. That
    // includes a camera-mode canvas whose camera is not set.
    k.overlay = cam ? 0 : 1;
    k.cameraDepth = cam ? cam->depth : 0;
    k.layer = c->sortingLayerID();
    k.order = c->sortingOrder();
    std::vector<int> rev;
    const Transform* t = c->transform();
    // Sibling indices are gathered from the canvas up to the root, then the scene's index, and
    // reversed below. A canvas that is child 1 of root object 2 in scene 0 gets the path {0, 2,
    // 1}.
    for (; t->parent(); t = t->parent()) rev.push_back(t->GetSiblingIndex());
    rev.push_back(t->GetSiblingIndex());
    int sceneIndex = 0;
    if (Engine* e = Engine::Current()) {
        const auto scenes = e->LoadedScenes();
        for (size_t i = 0; i < scenes.size(); ++i)
            if (scenes[i] == t->gameObject()->scene()) sceneIndex = static_cast<int>(i);
    }
    rev.push_back(sceneIndex);
    k.path.assign(rev.rbegin(), rev.rend());
    return k;
}

// Compares the most significant part first; a later part matters only when all earlier ones are
// equal. For the paths, {0, 2} comes before {0, 2, 1}, so a parent draws beneath a canvas nested
// in it.
bool KeyBefore(const SortKey& a, const SortKey& b) {
    if (a.overlay != b.overlay) return a.overlay < b.overlay;
    if (a.cameraDepth != b.cameraDepth) return a.cameraDepth < b.cameraDepth;
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.path < b.path;  // an ancestor's (shorter) path first
}

}  // namespace

// ---------------------------------------------------------------- settings and hierarchy

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

// A nested canvas follows its root for mode, camera and scale factor. Its own values stay stored
// and count again once it is a root itself.
RenderMode Canvas::renderMode() const {
    const Canvas* root = rootCanvas();
    return root ? root->renderMode_ : renderMode_;
}

Camera* Canvas::worldCamera() const {
    const Canvas* root = rootCanvas();
    return root && root != this ? root->worldCamera_.Get() : worldCamera_.Get();
}

void Canvas::SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

void Canvas::SetOverrideSorting(bool value) {
    // An unchanged value must not report a change, which would make cached work run again for
    // nothing.
    if (overrideSorting_ == value) return;
    overrideSorting_ = value;
    // The flag decides whether the canvas above walks into this one or leaves it out, so cached
    // node lists may no longer hold.
    UISystem::Changed();
}

int Canvas::sortingLayerID() const { return SortingLayers::IndexOf(sortingLayerName_); }

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root && root != this ? root->scaleFactor_ : scaleFactor_;
}

bool Canvas::isRootCanvas() const { return EnabledCanvasAbove(transform()) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* top = this;
    // Climbs from canvas to canvas until none is above. With none at all the result is this
    // canvas, so it is not null.
    for (Canvas* c = EnabledCanvasAbove(transform()); c; c = EnabledCanvasAbove(c->transform())) top = c;
    return const_cast<Canvas*>(top);
}

Canvas* Canvas::sortingCanvas() const {
    // The search includes this canvas. If the chain ends without a sorting canvas, this one is
    // returned, so callers need no null check.
    const Canvas* c = this;
    while (c && !c->isSortingCanvas()) c = EnabledCanvasAbove(c->transform());
    return const_cast<Canvas*>(c ? c : this);
}

Camera* Canvas::eventCamera() const {
    // Null tells the two conversions below that world units are pixels, so points pass through
    // with no camera involved.
    if (renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    return worldCamera();
}

Vector3 Canvas::ScreenToWorldPoint(Vector2 screen) const {
    // Uses the root's plane distance, because the root is the canvas that gets placed in front of
    // the camera.
    if (Camera* cam = eventCamera()) return cam->ScreenToWorldPoint({screen.x, screen.y, rootCanvas()->planeDistance_});
    return {screen.x, screen.y, 0};
}

Vector2 Canvas::WorldToScreenPoint(const Vector3& world) const {
    if (Camera* cam = eventCamera()) {
        const Vector3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    return {world.x, world.y};
}

void Canvas::OnEnable() {
    UIBehaviour::OnEnable();
    if (UISystem* ui = UISystem::Get()) ui->canvases.push_back(this);
    // Places the canvas at once, so its size and scale are right before the next pass over all
    // canvases.
    UpdateRootPlacement();
}

void Canvas::OnDisable() {
    if (UISystem* ui = UISystem::Get()) std::erase(ui->canvases, this);
    UIBehaviour::OnDisable();
}

// A new parent can change which canvas is the root and which tree this one belongs to.
void Canvas::OnTransformParentChanged() { UISystem::Changed(); }

// ---------------------------------------------------------------- root placement

Canvas::PlacementInputs Canvas::ReadPlacementInputs() const {
    PlacementInputs in;
    if (UISystem* ui = UISystem::Get()) in.uiVersion = ui->version();
    in.chain = transform()->chainChangeStamp();
    if (const Camera* cam = worldCamera_.Get()) {
        in.camera = cam;
        // The stamp covers the camera's parents too, since PlaceRoot uses its world position and
        // rotation.
        in.cameraChain = cam->transform()->chainChangeStamp();
        in.cameraSize = cam->orthographicSize;
        in.cameraHeight = cam->pixelHeight();
    }
    in.screenWidth = Screen::width();
    in.screenHeight = Screen::height();
    if (auto* scaler = EnabledOn<CanvasScaler>(gameObject())) {
        // Stores the computed factor, not the scaler's settings, so whichever setting changes
        // shows up through its effect.
        in.scalerFactor =
            scaler->ComputeScaleFactor({static_cast<float>(in.screenWidth), static_cast<float>(in.screenHeight)});
        in.scalerPixelsPerUnit = scaler->referencePixelsPerUnit();
    }
    // PlaceRoot may itself overwrite this value and the next one, which is why UpdateRootPlacement
    // reads the inputs again after placing.
    in.scaleFactor = scaleFactor_;
    in.pixelsPerUnit = referencePixelsPerUnit_;
    in.planeDistance = planeDistance_;
    in.mode = renderMode_;
    return in;
}

void Canvas::UpdateRootPlacement() {
    // Placing is a function of what it reads: once a pass has changed nothing, the next one would
    // change nothing either until something it reads has moved.
    // A nested canvas stays nested while the UI and its parent chain stay as they were.
    if (placedSettled_ && !placedRoot_) {
        const UISystem* ui = UISystem::Get();
        if ((ui ? ui->version() : 0) == placed_.uiVersion && transform()->chainChangeStamp() == placed_.chain) return;
    }
    const PlacementInputs in = ReadPlacementInputs();
    if (placedSettled_ && in == placed_) return;
    // Taken just before placing, to tell afterwards whether the pass moved any transform.
    const uint64_t stamp = Transform::lastChangeStamp();
    placedRoot_ = PlaceRoot();
    placed_ = in;
    // Settled means the pass moved nothing and left its inputs as they were. After a screen resize
    // the first pass moves the canvas and stays unsettled, a second that moves nothing settles it,
    // and later calls return early.
    placedSettled_ = Transform::lastChangeStamp() == stamp && ReadPlacementInputs() == in;
}

// The result says whether this is a root canvas, not whether it was moved: a world-space root
// returns true and keeps its own placement.
bool Canvas::PlaceRoot() {
    if (!isRootCanvas()) return false;
    RectTransform* rt = rectTransform();
    if (!rt || renderMode_ == RenderMode::WorldSpace) return true;
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (auto* scaler = EnabledOn<CanvasScaler>(gameObject())) {
        // A scaler overwrites the stored factor; without one the value set on the canvas stands.
        scaleFactor_ = scaler->ComputeScaleFactor(screen);
        referencePixelsPerUnit_ = scaler->referencePixelsPerUnit();
    }
    // A zero or negative factor counts as 1, which keeps the division below defined.
    const float f = scaleFactor_ > 0 ? scaleFactor_ : 1.0f;
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0.5f, 0.5f});
    // The rectangle is in canvas units and the scale turns it back to pixels: a 1920 x 1080 screen
    // with factor 2 gives 960 x 540, drawn at scale 2.
    rt->SetSizeDelta(screen / f);

    Vector3 position{screen.x * 0.5f, screen.y * 0.5f, 0};
    Quaternion rotation = Quaternion::identity();
    float scale = f;
    if (renderMode_ == RenderMode::ScreenSpaceCamera) {
        // Without a camera the canvas keeps the overlay placement worked out above, in pixels.
        if (Camera* cam = worldCamera_.Get()) {
            const float h = static_cast<float>(cam->pixelHeight() > 0 ? cam->pixelHeight() : Screen::height());
            rotation = cam->transform()->rotation();
            // Moves out along the camera's own forward axis, so the canvas faces the camera
            // however it is turned.
            position = cam->transform()->position() + rotation * Vector3{0, 0, planeDistance_};
            // The camera shows 2 * orthographicSize world units over h pixels. Size 5 over 1000
            // pixels is 0.01 units per pixel, so with f = 2 one canvas unit is 0.02 world units.
            scale = f * (2.0f * cam->orthographicSize / (h > 0 ? h : 1.0f));
        }
    }
    Transform* t = rt;
    if (t->parent()) {
        // Under a parent the world position is computed and may differ in the last digits. An
        // exact comparison could set it again on each pass and keep the canvas from settling.
        if (!Approximately(t->position(), position)) t->SetPosition(position);
        if (t->rotation() != rotation) t->SetRotation(rotation);
    } else {
        if (t->localPosition() != position) t->SetLocalPosition(position);
        if (t->localRotation() != rotation) t->SetLocalRotation(rotation);
    }
    const Vector3 ps = t->parent() ? t->parent()->lossyScale() : Vector3::one();
    // Divides out the parent's scale so that the world scale comes out right: 0.02 under a parent
    // scaled by 2 becomes 0.01. A parent axis of zero counts as 1.
    const Vector3 local{scale / (ps.x != 0 ? ps.x : 1), scale / (ps.y != 0 ? ps.y : 1), scale / (ps.z != 0 ? ps.z : 1)};
    if (t->localScale() != local) t->SetLocalScale(local);
    return true;
}

void Canvas::UpdateRootCanvases() {
    UISystem* ui = UISystem::Get();
    if (!ui) return;
    // Placing may enable or disable canvases: walk a snapshot (a kept buffer, so no allocation), and
    // look a canvas up in the live list only once the UI version has moved (enabling and disabling move it).
    std::vector<Canvas*> snapshot = std::move(ui->placementScratch);
    snapshot.assign(ui->canvases.begin(), ui->canvases.end());
    const uint64_t version = ui->version();
    // A canvas that has left the list may be gone, so its pointer is only compared, not followed,
    // until it is found there.
    for (Canvas* c : snapshot)
        if (ui->version() == version || std::find(ui->canvases.begin(), ui->canvases.end(), c) != ui->canvases.end())
            c->UpdateRootPlacement();
    snapshot.clear();
    ui->placementScratch = std::move(snapshot);
}

void Canvas::ForceUpdateCanvases() {
    UISystem* ui = UISystem::Get();
    // Layout code that calls this during a rebuild returns at once and does not start a second
    // rebuild inside the first.
    if (!ui || ui->rebuildingLayout) return;
    UpdateRootCanvases();
    std::vector<UISystem::ElementEntry> elements;
    // Takes the queue away first, so callbacks that register or unregister elements change the
    // live list and not the one being looped over.
    elements.swap(ui->layoutElements);
    // The owner is checked again in each phase, since an earlier callback may have destroyed it.
    // Separate loops let all elements finish one phase before the next starts, with the layout
    // itself between the first two.
    for (const auto& e : elements)
        if (e.owner) e.element->Rebuild(CanvasUpdate::Prelayout);
    LayoutRebuilder::RebuildMarked();
    for (const auto& e : elements)
        if (e.owner) e.element->Rebuild(CanvasUpdate::PostLayout);
    for (const auto& e : elements)
        if (e.owner) e.element->LayoutComplete();
}

bool CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(Component* owner, ICanvasElement* element) {
    UISystem* ui = UISystem::Get();
    if (!ui || !element || ui->rebuildingLayout) return false;
    // An element already queued counts as success and is not added twice. An entry whose owner is
    // gone does not count, because a new element may have the same address.
    for (const auto& e : ui->layoutElements)
        if (e.element == element && e.owner) return true;
    ui->layoutElements.push_back({Ref<Component>(owner), element});
    return true;
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(ICanvasElement* element) {
    if (UISystem* ui = UISystem::Get())
        std::erase_if(ui->layoutElements, [element](const UISystem::ElementEntry& e) { return e.element == element; });
}

bool CanvasUpdateRegistry::IsRebuildingLayout() { return LayoutRebuilder::IsRebuildingLayout(); }

// ---------------------------------------------------------------- sorting

bool Canvas::DrawsBefore(const Canvas* a, const Canvas* b) { return KeyBefore(KeyOf(a), KeyOf(b)); }

std::vector<Canvas*> Canvas::SortedCanvases() {
    std::vector<std::pair<SortKey, Canvas*>> keyed;
    if (UISystem* ui = UISystem::Get())
        for (Canvas* c : ui->canvases)
            if (c->isActiveAndEnabled() && c->isSortingCanvas()) keyed.emplace_back(KeyOf(c), c);
    // Stable, so canvases with equal keys keep the order in which they were enabled.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& x, const auto& y) { return KeyBefore(x.first, y.first); });
    std::vector<Canvas*> out;
    out.reserve(keyed.size());
    for (auto& [k, c] : keyed) out.push_back(c);
    return out;
}

// ---------------------------------------------------------------- the tree walk

void Canvas::BuildNodes() {
    UISystem* ui = UISystem::Get();
    const uint64_t version = ui ? ui->version() : 0;
    // Version 0 does not count as current. Walk stores 0 to force a rebuild after finding a
    // destroyed node, and without a UISystem the list is built each time.
    if (nodesVersion_ == version && version != 0) return;
    nodesVersion_ = version;
    nodes_.clear();
    std::vector<std::pair<Transform*, int>> stack{{transform(), -1}};
    while (!stack.empty()) {
        auto [t, parent] = stack.back();
        stack.pop_back();
        GameObject* go = t->gameObject();
        // The children are pushed further down, so leaving here drops the whole subtree.
        if (!go->activeInHierarchy()) continue;
        Node n;
        n.alive = t;
        n.transform = t;
        n.rect = AsRectTransform(t);
        n.parent = parent;
        if (n.rect) {
            // The rectangle's cached lists: the same first group, graphic and mask as the scan below.
            const UIComponentCache& ui = n.rect->uiComponents();
            bool own = false;  // a sorting canvas of its own: not drawn here
            if (ui.canvasCount == 1) {
                Canvas* cv = ui.canvas;
                own = cv != this && cv->enabled() && cv->overrideSorting_;
            } else if (ui.canvasCount > 1) {
                for (UIBehaviour* ub : ui.behaviours)
                    if (auto* cv = dynamic_cast<Canvas*>(ub); cv && cv != this && cv->enabled() && cv->overrideSorting_)
                        own = true;
            }
            // Everything below goes too; that canvas walks its own tree.
            if (own) continue;
            n.group = ui.group;
            n.graphic = ui.graphic;
            n.mask = ui.mask;
        } else
            for (const auto& c : go->components()) {
                auto* ub = dynamic_cast<UIBehaviour*>(c.get());
                if (!ub) continue;
                if (auto* cv = dynamic_cast<Canvas*>(ub); cv && cv != this && cv->enabled() && cv->overrideSorting_) {
                    n.transform = nullptr;  // a sorting canvas of its own: not drawn here
                    break;
                }
                if (!n.group) n.group = dynamic_cast<CanvasGroup*>(ub);
                if (!n.graphic) n.graphic = dynamic_cast<Graphic*>(ub);
                if (!n.mask) n.mask = dynamic_cast<MaskBase*>(ub);
            }
        if (!n.transform) continue;
        const int index = static_cast<int>(nodes_.size());
        nodes_.push_back(n);
        const auto& children = t->children();
        // Pushed last to first, so the first child is popped next and its subtree is listed before
        // its siblings. Later nodes therefore draw on top.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.emplace_back(*it, index);
    }
}

void Canvas::Walk(bool forRaycast, Vector2 point, Vector2 screenPoint, std::vector<RaycastResult>* results) {
    BuildNodes();
    std::vector<WalkState>& states = states_;
    states.resize(nodes_.size());
    WalkState top;
    // The walk begins at the canvas itself, so groups above it are read once here. Clipping is not
    // taken over, so masks above the canvas do not cut it.
    if (Transform* p = transform()->parent()) {
        const CanvasGroup::State s = CanvasGroup::StateAt(p);
        top.alpha = s.alpha;
        top.interactable = s.interactable;
        top.blocks = s.blocksRaycasts;
    }
    if (!forRaycast) resolved_.clear();
    Camera* cam = forRaycast ? eventCamera() : nullptr;
    // The list may already hold hits from other canvases; only those added from here on are
    // reversed at the end.
    const size_t firstResult = results ? results->size() : 0;
    const int layer = forRaycast ? sortingLayerID() : 0;
    int depth = 0;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& n = nodes_[i];
        if (!n.alive) {         // went away with its subtree (children come later and are gone too)
            nodesVersion_ = 0;  // the next walk takes the tree as it is then
            continue;
        }
        // Refers into states, which must not be resized inside this loop.
        const WalkState& up = n.parent < 0 ? top : states[static_cast<size_t>(n.parent)];
        WalkState& s = states[i];
        s = up;
        if (n.group && n.group->enabled()) {
            const CanvasGroup& g = *n.group;
            // Starts afresh with the group's own values. With a parent alpha of 0.5 and an own
            // alpha of 0.5 this gives 0.5, and the other branch gives 0.25.
            if (g.ignoreParentGroups()) {
                s.alpha = g.alpha();
                s.interactable = g.interactable();
                s.blocks = g.blocksRaycasts();
            } else {
                s.alpha *= g.alpha();
                s.interactable = s.interactable && g.interactable();
                s.blocks = s.blocks && g.blocksRaycasts();
            }
        }
        if (forRaycast) {
            Affine local;
            if (n.parent < 0) {
                const Quaternion q = n.transform->rotation();
                // The first node has no parent state, so its full matrix brings in everything
                // above the canvas.
                s.world = Affine::FromMatrix(n.transform->localToWorldMatrix());
                s.full = q.x != 0 || q.y != 0;
            } else if (up.full || !LocalAffine(n.transform, local)) {
                s.world = Affine::FromMatrix(n.transform->localToWorldMatrix());
                // Passed on to the children, so the whole subtree below a turn out of the plane
                // uses full matrices.
                s.full = true;
            } else {
                s.world = up.world.Then(local);
            }
        }
        if (n.graphic && n.graphic->enabled()) {
            Graphic* g = n.graphic;
            // Counts enabled graphics in both kinds of walk, so a hit's depth matches the drawing
            // order.
            g->depth_ = depth;
            if (!forRaycast) {
                CanvasGraphic cg;
                cg.graphic = g;
                cg.alpha = s.alpha;
                cg.blocksRaycasts = s.blocks;
                cg.interactable = s.interactable;
                // The clip comes from the parents. A mask on this same object is added further
                // down and cuts only its children, not its own graphic.
                cg.clipped = up.clipped;
                cg.clip = up.clip;
                cg.depth = depth;
                resolved_.push_back(cg);
            } else if (g->raycastTarget() && s.blocks && (!up.clipped || ContainsInclusive(up.clip, point))) {
                Vector2 local;
                if (RectTransform* rt = n.rect;
                    rt && s.world.Inverse(point, local) && rt->rect().Contains(local) && g->Raycast(screenPoint, cam)) {
                    RaycastResult r;
                    r.gameObject = g->gameObject();
                    r.canvas = this;
                    r.depth = depth;
                    r.sortingLayer = layer;
                    r.sortingOrder = sortingOrder_;
                    r.worldPosition = {point.x, point.y, 0};
                    results->push_back(std::move(r));
                }
            }
            ++depth;
        }
        if (n.mask && n.mask->enabled()) {
            const Rect visible = n.mask->VisibleWorldRect();
            // Nested masks narrow each other, and the first one sets the clip as it is. This must
            // come after the graphic above.
            if (s.clipped)
                Intersect(s.clip, visible, s.clip);
            else
                s.clip = visible;
            s.clipped = true;
        }
    }
    // Hits were found in drawing order, and what is drawn last lies on top, so reversing puts the
    // topmost first.
    if (results) std::reverse(results->begin() + static_cast<std::ptrdiff_t>(firstResult), results->end());
}

const std::vector<CanvasGraphic>& Canvas::ResolveGraphics() {
    // The returned list is a member that the next call clears and refills, so callers should not
    // hold on to it.
    Walk(false, {}, {}, nullptr);
    return resolved_;
}

void Canvas::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    // A canvas that has raycasters, all of them disabled, takes no touches. One with no raycaster
    // at all is still tested.
    if (auto* r = EnabledOn<GraphicRaycaster>(gameObject()); !r && GetComponent<GraphicRaycaster>()) return;
    // Walk compares in the canvas' world units, while the graphics' own tests get the screen
    // point, so both are passed on.
    const Vector3 world = ScreenToWorldPoint(screenPoint);
    const size_t first = results.size();
    Walk(true, {world.x, world.y}, screenPoint, &results);
    // Only the hits added by this call are stamped; earlier ones belong to other canvases.
    for (size_t i = first; i < results.size(); ++i) results[i].screenPosition = screenPoint;
}

}  // namespace engine
