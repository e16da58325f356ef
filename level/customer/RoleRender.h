#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "framework/base/MonoBase.h"
#include "level/customer/WalkDirection.h"

namespace engine {
class Animator;
class MeshRenderer;
class SkeletonRenderer;
}  // namespace engine
class RoleEventListener;

/// A character's look on a pooled character object: its animation state, depth and mirroring.
class RoleRender : public MonoBase {
    KM_COMPONENT(RoleRender)

    enum class RoleAnimeState : int { Stand = 0, Walk = 1, Sit = 2, CheckOrder = 3 };

    int _sortingOrder = 0;
    /// The avatar's name in the character pool.
    std::string AssetPath;
    engine::Ref<engine::Transform> RenderRoot;
    /// Without one, every animation call does nothing.
    engine::Ref<engine::Animator> AnimatorController;
    engine::Ref<RoleEventListener> EventListener;
    engine::Ref<engine::SkeletonRenderer> Skeleton;
    engine::Ref<engine::MeshRenderer> mRenderer;
    int mHashId_State = 0;
    int mHashId_Patience = 0;
    int mHashId_Victory = 0;
    RoleAnimeState CurAnimeState = RoleAnimeState::Stand;

    virtual int SortingOrder() const { return _sortingOrder; }
    virtual void SetSortingOrder(int value) { _sortingOrder = value; }
    /// Back to standing, neutral and running (the avatar goes back to its pool).
    virtual void Reset();
    virtual void Walk(WalkDirection dir);
    virtual void Stand();
    /// Sits and re-applies the depth (the seated offset).
    virtual void Sit();
    /// Plays the check-order clip, with or without victory.
    virtual void Celebrate(bool isVictory);
    virtual void Pause();
    virtual void Resume();
    virtual void ChangeAnimeState(RoleAnimeState next);
    virtual void SetAnimeInteger(int id, int value);
    virtual void SetAnimeFloat(int id, float value);
    bool IsAnimeState(RoleAnimeState state) const { return CurAnimeState == state; }

protected:
    void Awake() override;
};

using RoleAnimeState = RoleRender::RoleAnimeState;
