/*
 * Drives the avatar's animator through three hashed parameters: state, patience and victory. The
 * walk, stand, sit and celebrate calls go through ChangeAnimeState, which remembers the current
 * state and writes it to the animator on a change. Awake must run before them, since it fills the
 * hashes.
 */
#include "level/customer/RoleRender.h"

#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/twod/Renderer.h"
#include "level/customer/RoleEventListener.h"

KM_REGISTER_COMPONENT(RoleRender, MonoBase, AssetPath, RenderRoot, AnimatorController, EventListener, Skeleton,
                      mRenderer)

void RoleRender::Awake() {
    MonoBase::Awake();
    mHashId_State = engine::Animator::StringToHash("state");
    mHashId_Patience = engine::Animator::StringToHash("patience");
    mHashId_Victory = engine::Animator::StringToHash("victory");
}

void RoleRender::Reset() {
    // Written directly, not through ChangeAnimeState, which would skip the animator when the state
    // is already Stand.
    CurAnimeState = RoleAnimeState::Stand;
    SetAnimeInteger(mHashId_State, 0);
    SetAnimeFloat(mHashId_Patience, 0.0f);
    Resume();
}

void RoleRender::Walk(WalkDirection) { ChangeAnimeState(RoleAnimeState::Walk); }

void RoleRender::Stand() { ChangeAnimeState(RoleAnimeState::Stand); }

void RoleRender::Sit() {
    ChangeAnimeState(RoleAnimeState::Sit);
    // Passes the unchanged order through the virtual setter, so an override can adjust it for the
    // seated state set above.
    SetSortingOrder(SortingOrder());
}

void RoleRender::Celebrate(bool isVictory) {
    // Set first, so the value is in place when the check-order state starts.
    SetAnimeInteger(mHashId_Victory, isVictory ? 1 : 0);
    ChangeAnimeState(RoleAnimeState::CheckOrder);
}

void RoleRender::Pause() {
    if (engine::Animator* animator = AnimatorController.Get()) animator->SetSpeed(0.0f);
}

void RoleRender::Resume() {
    if (engine::Animator* animator = AnimatorController.Get()) animator->SetSpeed(1.0f);
}

void RoleRender::ChangeAnimeState(RoleAnimeState next) {
    if (next == CurAnimeState) return;
    CurAnimeState = next;
    SetAnimeInteger(mHashId_State, static_cast<int>(next));
}

void RoleRender::SetAnimeInteger(int id, int value) {
    if (engine::Animator* animator = AnimatorController.Get()) animator->SetInteger(id, value);
}

void RoleRender::SetAnimeFloat(int id, float value) {
    if (engine::Animator* animator = AnimatorController.Get()) animator->SetFloat(id, value);
}
