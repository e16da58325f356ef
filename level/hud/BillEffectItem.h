#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIItemBase.h"

/// A bill flying to the goal display; it lands once, runs its landing callback and goes back to its pool.
class BillEffectItem : public UIItemBase {
    KM_COMPONENT(BillEffectItem)

    /// The pool name it returns under.
    std::string EffectName;
    /// The seat the bill started from; -1 when none.
    int StartFlyPos = -1;
    /// Run once when the flight lands.
    std::function<void()> mOnLanded;

    void SetLandingCallback(std::function<void()> onLanded) { mOnLanded = std::move(onLanded); }
    /// A straight move from `from` to `to` over `time` seconds.
    void StartFly(const engine::Vector3& from, const engine::Vector3& to, bool isLike, float time);
    /// The same move, after `delay` seconds.
    void DelayFly(const engine::Vector3& from, const engine::Vector3& to, float delay, float time);
    /// Stops the flight and forgets the landing, so it neither lands nor returns itself.
    void Clear();
    bool IsFlying() const { return mFly.IsActive(); }

private:
    void Land();

    engine::Tween mFly;
};
