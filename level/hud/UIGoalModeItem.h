#pragma once
// The HUD's goal bar: the icon of the goal and a fill that slides in from the left as the goal's
// counter grows (x = 0 is full).

#include "data/tables/ConfigEnums.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIMonoBase.h"

class UIGoalModeItem : public UIMonoBase {
    KM_COMPONENT(UIGoalModeItem)

    engine::Ref<engine::GameObject> ObjCoinIcon;
    engine::Ref<engine::GameObject> ObjDishIcon;
    engine::Ref<engine::GameObject> ObjLikeIcon;
    /// The moving fill.
    engine::Ref<engine::Transform> TransBar;
    engine::Ref<engine::RectTransform> RtBarBg;
    /// The bar's travel: the background's width, taken at Init.
    float mBarDis = 0.0f;

    void Init(GoalMode goal, int resultValue, int goalValue);
    /// The fill at once, unclamped (a result past the goal sits beyond full).
    void RefreshBarPos(int resultValue, int goalValue);
    /// The fill over 0.5 s, never past full.
    void OnProgressChanged(int resultValue, float goalValue);
    /// World position of the goal's icon; the zero vector for None (or a missing icon).
    engine::Vector3 GetBillToPos(GoalMode goal) const;

    /// Seconds of a progress move.
    static constexpr float kProgressDuration = 0.5f;

private:
    /// The fill's x for result over goal; full (0) for a goal of 0 or less.
    float BarX(float resultValue, float goalValue) const;
};
