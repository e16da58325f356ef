#pragma once
// An icon that flies from the goal dialog to its place on the HUD; at the end its callbacks run and it
// goes back to the UI-item pool under its name.

#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIItemBase.h"

class GoalEffectItem : public UIItemBase {
    KM_COMPONENT(GoalEffectItem)

    /// Which HUD element it flies to; it chooses the path.
    enum class GoalEffectEnum : int { GameMode = 0, Goal = 1, FailureCondition = 2 };

    std::string EffectName;
    float Duration = 1.0f;
    engine::Vector3 mFrom;
    engine::Vector3 mTo;
    std::vector<std::function<void()>> mCallback;
    GoalEffectEnum CurGoalEffectType = GoalEffectEnum::GameMode;

    void RegisterCallback(std::function<void()> callback);
    /// Stops the flight and drops the callbacks.
    void Clear();
    /// Flies now, unless isShowAnime (this item has no intro, so it then only keeps the two ends).
    void StartFly(const engine::Vector3& from, const engine::Vector3& to, bool isShowAnime, float duration);
    /// The points after the start (the last is `to`), by CurGoalEffectType.
    std::vector<engine::Vector3> GetFlyPath(const engine::Vector3& from, const engine::Vector3& to) const;

    bool IsFlying() const { return mFly.IsActive(); }

private:
    void Fly(const engine::Vector3& from, const engine::Vector3& to);
    void FlyEnd();

    engine::Tween mFly;
};
