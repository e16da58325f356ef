/*
 * Works out the local rectangles and world boxes of sprites and skeleton characters, and turns
 * draw modes into JSON and back. A rectangle is laid out from a size and a pivot so that the pivot
 * falls on the local origin, and its corners then go through the transform to give the world box.
 * A skeleton is not a Renderer itself, so MeshRenderer takes the rectangle from the
 * SkeletonRenderer on its own object.
 */
#include "engine/twod/Renderer.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"

namespace engine {

namespace {
// All four corners are needed, since under rotation any of them may be the outermost: a 2 x 2
// square turned by 45 degrees spans about 2.83.
Bounds WorldBoundsOf(const Transform* t, const Rect& local) {
    const Matrix4x4 m = t->localToWorldMatrix();
    Bounds b(m.MultiplyPoint(Vector3(local.xMin(), local.yMin(), 0)), Vector3::zero());
    b.Encapsulate(m.MultiplyPoint(Vector3(local.xMax(), local.yMin(), 0)));
    b.Encapsulate(m.MultiplyPoint(Vector3(local.xMin(), local.yMax(), 0)));
    b.Encapsulate(m.MultiplyPoint(Vector3(local.xMax(), local.yMax(), 0)));
    return b;
}

// Size (2, 4) with pivot (0.5, 0) gives x from -1 to 1 and y from 0 to 4.
Rect PivotRect(Vector2 size, Vector2 pivot) { return Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y); }
}  // namespace

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3::zero()); }

void to_json(nlohmann::json& j, SpriteDrawMode m) {
    // Indexed by the enum's value, so the order must follow the enumerators.
    static const char* names[] = {"Simple", "Sliced", "Tiled"};
    j = names[static_cast<int>(m)];
}

void from_json(const nlohmann::json& j, SpriteDrawMode& m) {
    // Numbers are accepted as well as names. The range check comes before the cast, so a loaded
    // value cannot later index past the names in to_json.
    if (j.is_number_integer()) {
        const int v = j.get<int>();
        if (v < 0 || v > 2) throw nlohmann::json::other_error::create(501, "draw mode out of range", &j);
        m = static_cast<SpriteDrawMode>(v);
        return;
    }
    const std::string s = j.get<std::string>();
    if (s == "Simple")
        m = SpriteDrawMode::Simple;
    else if (s == "Sliced")
        m = SpriteDrawMode::Sliced;
    else if (s == "Tiled")
        m = SpriteDrawMode::Tiled;
    else
        throw nlohmann::json::other_error::create(501, "unknown draw mode " + s, &j);
}

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) return Rect(0, 0, 0, 0);
    // Simple ignores the size field, whatever it holds.
    const Vector2 drawn = drawMode == SpriteDrawMode::Simple ? sprite->worldSize() : size;
    return PivotRect(drawn, sprite->pivot);
}

Bounds SpriteRenderer::localBounds() const {
    const Rect r = LocalRect();
    return Bounds(Vector3(r.center()), Vector3(r.width * 0.5f, r.height * 0.5f, 0));
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Renderer::bounds();
    return WorldBoundsOf(transform(), LocalRect());
}

Bounds MeshRenderer::bounds() const {
    if (auto* skeleton = GetComponent<SkeletonRenderer>()) return WorldBoundsOf(transform(), skeleton->LocalRect());
    return Renderer::bounds();
}

void SkeletonRenderer::SetAnimation(const std::string& name, bool loopIt) {
    // Setting the same name again keeps the time running, so this may be called repeatedly. The
    // comparison is with the name set last, not with AnimationName(), so a first call naming the
    // startingAnimation still restarts the time.
    if (name != animation_) animationTime = 0;
    animation_ = name;
    loop_ = loopIt;
}

std::string SkeletonRenderer::AnimationName() const {
    // An empty name passed to SetAnimation brings the fallbacks below back into play, and loop()
    // returns to startingLoop with them.
    if (!animation_.empty()) return animation_;
    // An animator that is not yet initialised is passed over, and so is an unnamed state on its
    // layer 0.
    if (const auto* animator = GetComponentInParent<Animator>(); animator && animator->isInitialized()) {
        std::string state = animator->GetCurrentAnimatorStateInfo(0).name;
        if (!state.empty()) return state;
    }
    return startingAnimation;
}

Vector2 SkeletonRenderer::DrawSize() const {
    // Only (0, 0) falls through to the picture; one non-zero component is enough for size to be
    // taken as it stands.
    if (size.x != 0 || size.y != 0) return size;
    return skeletonDataAsset ? skeletonDataAsset->worldSize() : Vector2(1, 1);
}

Rect SkeletonRenderer::LocalRect() const {
    // Characters stand on their origin: pivot at the bottom centre unless the picture says otherwise.
    const Vector2 pivot =
        skeletonDataAsset && !skeletonDataAsset->placeholder ? skeletonDataAsset->pivot : Vector2(0.5f, 0.0f);
    return PivotRect(DrawSize(), pivot);
}

KM_REGISTER_COMPONENT(Renderer, Behaviour, sortingLayerName, sortingOrder)
KM_REGISTER_COMPONENT(SpriteRenderer, Renderer, sprite, color, flipX, flipY, drawMode, size)
KM_REGISTER_COMPONENT(SortingGroup, Behaviour, sortingLayerName, sortingOrder, sortAtRoot)
KM_REGISTER_COMPONENT(MeshRenderer, Renderer)
KM_REGISTER_COMPONENT(SkeletonRenderer, Behaviour, skeletonDataAsset, initialSkinName, startingAnimation, startingLoop,
                      timeScale, color, size)

}  // namespace engine
