/*
 * Holds the animation state of one level visual; the public calls each choose a state, and
 * SetState stores it before writing it out.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "framework/base/MonoBase.h"

/// One level visual of a food part: cooking, done and burnt looks.
class FoodLevel : public MonoBase {
    KM_COMPONENT(FoodLevel)

    enum class FoodAnimeState : int { Default = 0, CookStart = 1, CookDone = 2, Burn = 3 };

    // If left unset, Awake looks for an Animator on the same object; without one, states are
    // stored but not shown.
    engine::Ref<engine::Animator> Anime;

    void StartFoodCooking() { SetState(FoodAnimeState::CookStart); }
    void StartFoodDone() { SetState(FoodAnimeState::CookDone); }
    void StartFoodBurn() { SetState(FoodAnimeState::Burn); }
    void Reset() { SetState(FoodAnimeState::Default); }
    FoodAnimeState State() const { return mState; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SetState(FoodAnimeState state);
    void WriteState();
    int mStateHash = 0;
    FoodAnimeState mState = FoodAnimeState::Default;
};
