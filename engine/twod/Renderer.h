#pragma once
// Things drawn in the 2D world, sorted by sorting layer, then order, then hierarchy.
//
// Renderer is the common base (as game code holds "a renderer" to set its order); SpriteRenderer draws a
// sprite; MeshRenderer draws the skeleton character on its object (SkeletonRenderer). SortingGroup makes
// every renderer below it sort as one unit at the group's layer and order.

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

class Renderer : public Behaviour {
    KM_COMPONENT(Renderer)
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    /// World-space box around what is drawn (zero size when nothing is).
    virtual Bounds bounds() const;
    /// Drawn when enabled and active in the hierarchy.
    bool isVisible() const { return isActiveAndEnabled(); }

protected:
    Renderer() = default;
};

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };
void to_json(nlohmann::json& j, SpriteDrawMode m);
void from_json(const nlohmann::json& j, SpriteDrawMode& m);

/// Draws a sprite at its transform, pivot on the transform's origin.
class SpriteRenderer : public Renderer {
    KM_COMPONENT(SpriteRenderer)
    SpriteRenderer() = default;

    SpritePtr sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// Size in world units for Sliced and Tiled; Simple draws the sprite's own size.
    Vector2 size{1, 1};

    /// The rectangle drawn, in the transform's local space (before flipping; flips mirror about the origin).
    Rect LocalRect() const;
    Bounds bounds() const override;
    Bounds localBounds() const;
};

/// Sorts every renderer below it together, at this layer and order; inside, they sort among themselves.
class SortingGroup : public Behaviour {
    KM_COMPONENT(SortingGroup)
    SortingGroup() = default;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    /// A group inside another sorts among that group's members; this one sorts at the root instead, by its
    /// own layer and order (code that lifts an object out of its surroundings sets it).
    bool sortAtRoot = false;
};

/// The renderer of a skeleton character: gives it a sorting layer and order (see SkeletonRenderer).
class MeshRenderer : public Renderer {
    KM_COMPONENT(MeshRenderer)
    MeshRenderer() = default;
    Bounds bounds() const override;
};

/// A skeleton character, drawn as one picture for its current animation. The animation controller sets
/// the animation; a negative x scale of the transform mirrors it. The MeshRenderer on the same object gives
/// its sorting layer and order (without one it sorts at "Default", order 0).
class SkeletonRenderer : public Behaviour {
    KM_COMPONENT(SkeletonRenderer)
    SkeletonRenderer() = default;

    /// Picture of the character ("Spine/Customer01"); a missing one draws a placeholder.
    SpritePtr skeletonDataAsset;
    std::string initialSkinName = "default";
    std::string startingAnimation;
    bool startingLoop = true;
    float timeScale = 1.0f;
    Color color = Color::white();
    /// Drawn size in world units; zero takes the picture's size.
    Vector2 size{0, 0};

    /// Plays an animation by name (what is drawn is labelled with it while the character has no art).
    void SetAnimation(const std::string& name, bool loop);
    /// The animation set last; before any, the current state of an animator on this object or above
    /// it; else startingAnimation.
    std::string AnimationName() const;
    bool loop() const { return animation_.empty() ? startingLoop : loop_; }
    /// Seconds into the current animation (advanced by whoever drives it).
    float animationTime = 0.0f;

    Vector2 DrawSize() const;
    Rect LocalRect() const;

private:
    std::string animation_;
    bool loop_ = true;
};

}  // namespace engine
