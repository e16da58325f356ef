/*
 * Feeds a station visual's animator and passes cooking events on to the foods on its mounts. State
 * changes go into a queue that Update empties one entry per frame, while the take animation holds
 * back other states until its end callback restores the latest one.
 */
#include "level/station/ContentLevel.h"

#include "engine/TypeRegistry.h"
#include "level/food/FoodMount.h"

KM_REGISTER_COMPONENT(ContentLevel, MonoBase, Anime, HasTakeFoodAnimation, FoodMounts, ObjProgressPos)

void ContentLevel::Awake() {
    mStateHash = engine::Animator::StringToHash("state");
    if (!Anime) Anime = GetComponent<engine::Animator>();
    // The take clip calls back when it ends.
    engine::AnimationEvents::Register(this, "OnTookAnimationEnded", [this] { OnTookAnimationEnded(); });
}

void ContentLevel::OnDestroy() { engine::AnimationEvents::Unregister(this, "OnTookAnimationEnded"); }

void ContentLevel::ChangeState(ContentAnimeState next) {
    // While the take animation plays, a new state is only remembered. If FoodCooking (1) is
    // requested during TakeFood (9), the queue receives 9 now and 1 when the clip ends.
    if (HasTakeFoodAnimation && mCurState == ContentAnimeState::TakeFood && next != ContentAnimeState::TakeFood) {
        mReturnState = next;
        return;
    }
    mCurState = next;
    mStateQueue.push_back(static_cast<int>(next));
}

void ContentLevel::Update() {
    if (mStateQueue.empty() || !Anime) return;
    // One state per frame, because several writes to the same integer in one frame would leave the
    // animator with just the last.
    const int state = mStateQueue.front();
    mStateQueue.erase(mStateQueue.begin());
    Anime->SetInteger(mStateHash, state);
}

void ContentLevel::OnTook() {
    if (HasTakeFoodAnimation && mCurState != ContentAnimeState::TakeFood) {
        mReturnState = mCurState;
        ChangeState(ContentAnimeState::TakeFood);
    }
}

void ContentLevel::OnTookAnimationEnded() {
    if (mCurState != ContentAnimeState::TakeFood) return;
    // Leaving TakeFood first is essential: ChangeState would otherwise store the return state
    // again and queue nothing.
    mCurState = ContentAnimeState::Default;
    ChangeState(mReturnState);
}

void ContentLevel::StartCooking() {
    // Tells only the foods; the station's own animation state changes through ChangeState.
    for (const auto& mount : FoodMounts)
        if (mount && mount->HasFood()) mount->CurFood->StartFoodCooking();
}

void ContentLevel::StartCookDone() {
    for (const auto& mount : FoodMounts)
        if (mount && mount->HasFood()) mount->CurFood->StartFoodDone();
}

void ContentLevel::StartCookBurn() {
    for (const auto& mount : FoodMounts)
        if (mount && mount->HasFood()) mount->CurFood->StartFoodBurn();
}

void ContentLevel::RemoveAllFood() {
    for (const auto& mount : FoodMounts)
        if (mount) mount->RemoveFood();
}

void ContentLevel::Reset() { RemoveAllFood(); }
