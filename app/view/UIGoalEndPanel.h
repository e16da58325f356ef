/*
 * Exposes the elements of the goal result window as typed references. Panels and titles come in
 * normal, hard and bonus variants, and win and fail have an object each. No rule here makes the
 * variants exclude one another, so the code that uses the view has to choose.
 */
#pragma once

#include "app/localization/LocalizeSpriteHandler.h"
#include "app/view/LateComponents.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UIGoalEndPanel" for `UIGoalEnd` (Window root); its elements are bound in the template.
class UIGoalEndPanel : public UIMonoBase {
    KM_COMPONENT(UIGoalEndPanel)
    static constexpr const char* TypeFullName = "UIGoalEndPanel";

    engine::Ref<engine::GameObject> ObjPanelNormal;
    engine::Ref<engine::GameObject> ObjPanelHard;
    engine::Ref<engine::GameObject> ObjPanelBonus;
    engine::Ref<engine::GameObject> ObjWin;
    engine::Ref<engine::GameObject> ObjFail;
    // Each title variant is bound apart from the panel variant of the same name, so switching one
    // does not switch the other through this class.
    engine::Ref<engine::GameObject> ObjTitleNormal;
    engine::Ref<engine::GameObject> ObjTitleHard;
    engine::Ref<engine::GameObject> ObjTitleBonus;
    engine::Ref<engine::GameObject> ObjCustomerLimit;
    engine::Ref<engine::GameObject> ObjTimeLimit;
    engine::Ref<engine::Text> TxtCustomerLimit;
    engine::Ref<engine::Text> TxtTimeLimit;
    // The six requirement items share one class and are told apart by their field and object path.
    LateRef<UIRequirementItem> GoalLike;
    LateRef<UIRequirementItem> GoalDish;
    LateRef<UIRequirementItem> GoalCoin;
    LateRef<UIRequirementItem> FailBurn;
    LateRef<UIRequirementItem> FailCustomerAngry;
    LateRef<UIRequirementItem> FailGarbage;
    engine::Ref<engine::GameObject> ObjMask;
    engine::Ref<engine::Animator> AnimatorController;
    engine::Ref<LocalizeSpriteHandler> SPWin;
};
