/*
 * Keeps a customer's avatar at the right depth, facing and expression. The depth is the stage
 * order plus an offset chosen by the current animation state, so the order has to be applied again
 * after a state change that should alter it. Face values go to the skeleton as an animation
 * parameter.
 */
#include "level/customer/CustomerRender.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/twod/Renderer.h"
#include "level/customer/PatienceStage.h"

KM_REGISTER_COMPONENT(CustomerRender, RoleRender, OrderPos)

void CustomerRender::Start() {
    RoleRender::Start();
    // A depth set before this point met an empty list and was only stored, so it is applied once
    // the renderers are collected.
    mRenderList.clear();
    for (engine::MeshRenderer* renderer : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
        mRenderList.emplace_back(renderer);
    ApplySortingOrder();
}

void CustomerRender::SetSortingOrder(int value) {
    _sortingOrder = value;
    ApplySortingOrder();
}

// A stage order of 100 gives 120 while walking and 130 in other states; renderers that no longer
// exist are skipped.
void CustomerRender::ApplySortingOrder() {
    const int offset = CurAnimeState == RoleAnimeState::Walk ? WALK_ORDER_OFFSET : SIT_ORDER_OFFSET;
    for (const auto& renderer : mRenderList)
        if (engine::Renderer* r = renderer.Get()) r->sortingOrder = _sortingOrder + offset;
}

void CustomerRender::Walk(WalkDirection dir) {
    if (engine::SkeletonRenderer* skeleton = Skeleton.Get()) {
        engine::Transform* t = skeleton->transform();
        engine::Vector3 scale = t->localScale();
        scale.x = dir == WalkDirection::Left ? -1.0f : 1.0f;
        t->SetLocalScale(scale);
    }
    ChangeAnimeState(RoleAnimeState::Walk);
}

void CustomerRender::Sit() {
    ChangeAnimeState(RoleAnimeState::Sit);
    // Setting the same order again looks idle, but the state has just changed, and this moves the
    // renderers from the walking offset to the sitting one.
    SetSortingOrder(SortingOrder());
    if (engine::SkeletonRenderer* skeleton = Skeleton.Get()) {
        engine::Transform* t = skeleton->transform();
        engine::Vector3 scale = t->localScale();
        // Undoes the mirroring that a walk to the left leaves behind.
        scale.x = 1.0f;
        t->SetLocalScale(scale);
    }
}

// The forced flag wins over the stage, so even an angry customer then gets 0.6.
float CustomerRender::EmotionValue(int curPatienceStage, bool forceNormal) {
    const auto stage = static_cast<PatienceStage>(curPatienceStage);
    if (forceNormal || stage == PatienceStage::Normal) return 0.6f;
    switch (stage) {
        case PatienceStage::Upset:
            return 0.3f;
        case PatienceStage::Angry:
            return 0.0f;
        default:
            return 1.0f;
    }
}

void CustomerRender::OnEmotionChanged(int curPatienceStage, bool forceNormal) {
    mPatience = EmotionValue(curPatienceStage, forceNormal);
    SetAnimeFloat(mHashId_Patience, mPatience);
}
