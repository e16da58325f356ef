/*
 * Keeps the look of one level visual and writes it as an integer to the animator.
 */
#include "level/food/FoodLevel.h"

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(FoodLevel, MonoBase, Anime)

void FoodLevel::Awake() {
    mStateHash = engine::Animator::StringToHash("state");
    if (!Anime) Anime = GetComponent<engine::Animator>();
}

// Writes the stored state again, so one set while there was no active animator still shows.
void FoodLevel::OnEnable() { WriteState(); }

void FoodLevel::SetState(FoodAnimeState state) {
    mState = state;
    WriteState();
}

void FoodLevel::WriteState() {
    if (Anime) Anime->SetInteger(mStateHash, static_cast<int>(mState));
}
