/*
 * Exposes the elements of the level selection window as typed references. Rank items and props are
 * lists whose length comes from the template, while goals and failure conditions have one named
 * field each. Their item classes are only declared here, so all of these are late references.
 */
#pragma once

#include <vector>

#include "app/localization/LocalizeStringHandler.h"
#include "app/view/LateComponents.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMonoBase.h"

/// View of "UILevelSelectedPanel" for `UILevelSelected` (TopWindow root); its elements are bound in the template.
class UILevelSelectedPanel : public UIMonoBase {
    KM_COMPONENT(UILevelSelectedPanel)
    static constexpr const char* TypeFullName = "UILevelSelectedPanel";

    engine::Ref<engine::Transform> TransPanelRoot;
    // Keeps the order of the template's array. With three paths the list has three entries, and if
    // the second object has no UIRankItem, entry 1 stays empty instead of moving the third one up.
    std::vector<LateRef<UIRankItem>> RankItemList;
    engine::Ref<engine::GameObject> ObjCustomerLimit;
    engine::Ref<engine::Text> TxtCustomerLimit;
    engine::Ref<engine::GameObject> ObjTimeLimit;
    engine::Ref<engine::Text> TxtTimeLimit;
    LateRef<UIRequirementItem> GoalLike;
    LateRef<UIRequirementItem> GoalDish;
    LateRef<UIRequirementItem> GoalCoin;
    LateRef<UIRequirementItem> FailBurn;
    LateRef<UIRequirementItem> FailCustomerAngry;
    LateRef<UIRequirementItem> FailGarbage;
    // Loads by the same rules as RankItemList; a null in place of the array gives an empty list.
    std::vector<LateRef<UIPropItem>> PropList;
    engine::Ref<engine::GameObject> ObjRecommend;
    engine::Ref<engine::Button> BtnUpgrade;
    engine::Ref<engine::Button> BtnStartGame;
    engine::Ref<engine::Button> BtnClose;
    engine::Ref<engine::GameObject> ObjMask;
    engine::Ref<engine::Animator> AnimatorController;
    engine::Ref<LocalizeStringHandler> StrLevel;
    engine::Ref<LocalizeStringHandler> StrStart;
};
