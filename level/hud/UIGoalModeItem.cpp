/*
 * Shows progress towards a goal by sliding a fill along its background. Init chooses the icon,
 * measures the travel and places the fill; later changes go through OnProgressChanged, which
 * tweens to the new place. Both get the position from BarX, so Init must have measured the width
 * first.
 */
#include "level/hud/UIGoalModeItem.h"

#include <algorithm>

#include "engine/TypeRegistry.h"
#include "engine/tween/Tween.h"

KM_REGISTER_COMPONENT(UIGoalModeItem, UIMonoBase, ObjCoinIcon, ObjDishIcon, ObjLikeIcon, TransBar, RtBarBg)

namespace {

void SetActive(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (engine::GameObject* go = obj.Get()) go->SetActive(active);
}

}  // namespace

void UIGoalModeItem::Init(GoalMode goal, int resultValue, int goalValue) {
    // For None the icons keep the state they had.
    if (goal != GoalMode::None) {
        SetActive(ObjLikeIcon, goal == GoalMode::Like);
        SetActive(ObjDishIcon, goal == GoalMode::Dish);
        SetActive(ObjCoinIcon, goal == GoalMode::Coin);
    }
    mBarDis = RtBarBg ? RtBarBg->rect().width : 0.0f;
    RefreshBarPos(resultValue, goalValue);
}

float UIGoalModeItem::BarX(float resultValue, float goalValue) const {
    // A level without a goal shows the bar full rather than dividing by zero.
    if (goalValue <= 0) return 0.0f;
    // With a width of 300, 5 of 20 gives (0.25 - 1) * 300 = -225, and 20 of 20 gives 0. A result
    // of 30 gives +150, which only OnProgressChanged clamps.
    return (resultValue / goalValue - 1.0f) * mBarDis;
}

void UIGoalModeItem::RefreshBarPos(int resultValue, int goalValue) {
    engine::Transform* bar = TransBar.Get();
    if (!bar) return;
    // Stops a progress move that would otherwise pull the fill away from the position set here.
    engine::Tween::KillByTarget(bar);
    bar->SetLocalPosition({BarX(static_cast<float>(resultValue), static_cast<float>(goalValue)), 0, 0});
}

void UIGoalModeItem::OnProgressChanged(int resultValue, float goalValue) {
    engine::Transform* bar = TransBar.Get();
    if (!bar) return;
    const float x = std::min(BarX(static_cast<float>(resultValue), goalValue), 0.0f);
    engine::Tween::KillByTarget(bar);
    // The completion callback can outlive the bar, hence the Ref; it also sets y and z to 0.
    engine::Ref<engine::Transform> ref(bar);
    engine::Tween::LocalMoveX(bar, x, kProgressDuration).SetEase(engine::Ease::Linear).OnComplete([ref, x] {
        if (engine::Transform* t = ref.Get()) t->SetLocalPosition({x, 0, 0});
    });
}

engine::Vector3 UIGoalModeItem::GetBillToPos(GoalMode goal) const {
    const engine::Ref<engine::GameObject>* icon = nullptr;
    switch (goal) {
        case GoalMode::Like:
            icon = &ObjLikeIcon;
            break;
        case GoalMode::Dish:
            icon = &ObjDishIcon;
            break;
        case GoalMode::Coin:
            icon = &ObjCoinIcon;
            break;
        default:
            return {};
    }
    engine::GameObject* go = icon->Get();
    return go ? go->transform()->position() : engine::Vector3{};
}
