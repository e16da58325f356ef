/*
 * Declares the visual of a station at one level, joining its food mounts to a small animation
 * state machine. The logical state changes at once, while the animator follows through a queue.
 */
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "framework/base/MonoBase.h"

class Content;
class FoodMount;

/// One upgrade level's visual of a station: its mounts, progress anchor and take animation.
class ContentLevel : public MonoBase {
    KM_COMPONENT(ContentLevel)

    enum class ContentAnimeState : int { Default = 0, FoodCooking = 1, FoodDone = 2, FoodBurn = 3, TakeFood = 9 };

    engine::Ref<engine::Animator> Anime;
    bool HasTakeFoodAnimation = false;
    std::vector<engine::Ref<FoodMount>> FoodMounts;
    engine::Ref<engine::Transform> ObjProgressPos;
    engine::Ref<Content> ContentAgent;

    void ChangeState(ContentAnimeState next);
    void Reset();
    void RemoveAllFood();
    void StartCooking();
    void StartCookDone();
    void StartCookBurn();
    void OnTook();
    /// Called by the take clip when it ends.
    void OnTookAnimationEnded();

    // The state last accepted, which can be ahead of the animator while entries are still pending.
    ContentAnimeState CurrentState() const { return mCurState; }
    size_t PendingStates() const { return mStateQueue.size(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    int mStateHash = 0;
    ContentAnimeState mCurState = ContentAnimeState::Default;
    // State to go back to after the take animation; requests made during it overwrite this value,
    // so the newest wins.
    ContentAnimeState mReturnState = ContentAnimeState::Default;
    // States accepted but not yet written to the animator, oldest at the front.
    std::vector<int> mStateQueue;
};
