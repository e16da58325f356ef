/*
 * Gives the goal window typed access to its template elements. Each limit is split into an object,
 * an icon transform and a text, and the goals and failure conditions use one late-bound item
 * class. The view stores references only, not the level's limits or goals.
 */
#pragma once

#include "app/view/LateComponents.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UIGoalPanel" for `UIGoal` (Window root); its elements are bound in the template.
class UIGoalPanel : public UIMonoBase {
    KM_COMPONENT(UIGoalPanel)
    static constexpr const char* TypeFullName = "UIGoalPanel";

    engine::Ref<engine::GameObject> ObjPanelNormal;
    engine::Ref<engine::GameObject> ObjPanelHard;
    engine::Ref<engine::GameObject> ObjPanelBonus;
    engine::Ref<engine::GameObject> ObjCustomerLimit;
    // Bound separately from ObjCustomerLimit, so the icon can be positioned without looking it up
    // by name.
    engine::Ref<engine::Transform> TransCustomerLimitIcon;
    engine::Ref<engine::GameObject> ObjTimeLimit;
    engine::Ref<engine::Transform> TransTimeLimitIcon;
    engine::Ref<engine::Text> TxtCustomerLimit;
    engine::Ref<engine::Text> TxtTimeLimit;
    // Test a requirement item before using it: a null path in the template leaves it empty.
    LateRef<UIRequirementItem> GoalLike;
    LateRef<UIRequirementItem> GoalDish;
    LateRef<UIRequirementItem> GoalCoin;
    LateRef<UIRequirementItem> FailBurn;
    LateRef<UIRequirementItem> FailCustomerAngry;
    LateRef<UIRequirementItem> FailGarbage;
    engine::Ref<engine::GameObject> ObjMask;
    engine::Ref<engine::Animator> AnimatorController;
};
