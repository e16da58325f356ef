#pragma once
// A bill (coin, dish or like) flying from a customer to the game window's goal bar. It lands once: its
// callbacks run, then the level manager takes it off its list and returns it to its pool.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIItemBase.h"

class BillEffectItem : public UIItemBase {
    KM_COMPONENT(BillEffectItem)

    /// The pool name it returns under; set by whoever starts the flight.
    std::string EffectName;
    /// Seconds of the flight; every start sets it.
    float Duration = 1.0f;
    /// The seat the bill started from (-1: none); it chooses the shape of the path.
    int StartFlyPos = -1;
    /// Kept while a flight waits for the intro animation.
    engine::Vector3 mFrom;
    engine::Vector3 mTo;
    /// Run once, in order, when the flight ends.
    std::vector<std::function<void()>> mCallback;

    void RegisterCallback(std::function<void()> callback);
    /// Stops the flight, its delay and a wait for the intro, and drops the callbacks: the item neither
    /// lands nor returns itself afterwards.
    void Clear();
    /// With isShowAnime the flight waits for the intro animation's end (OnAnimeEnd); else it starts now.
    void StartFly(const engine::Vector3& from, const engine::Vector3& to, bool isShowAnime, float duration);
    /// After `delay` seconds a flight of 1.5 s, whatever `duration` says.
    void DelayFly(const engine::Vector3& from, const engine::Vector3& to, float delay, float duration);
    /// A straight flight from where the item stands.
    void FlyWithPos(const std::string& effectName, const engine::Vector3& to, float duration);
    /// The intro animation's end: the waiting flight starts.
    void OnAnimeEnd();
    /// The points after the start of the curved path (the last is `to`), by StartFlyPos.
    std::vector<engine::Vector3> GetFlyPath(const engine::Vector3& from, const engine::Vector3& to) const;

    bool IsFlying() const { return mFly.IsActive(); }
    bool IsWaiting() const { return mIsWaitingAnime || static_cast<bool>(mDelay); }

    /// The length of a delayed flight.
    static constexpr float kDelayFlyDuration = 1.5f;

protected:
    void Awake() override;

private:
    void Fly(const engine::Vector3& from, const engine::Vector3& to);
    void FlyEnd();
    /// Whatever still moves or waits on the item.
    void StopFlight();
    engine::Routine DelayFlyRoutine(engine::Vector3 from, engine::Vector3 to, float delay);

    engine::Tween mFly;
    engine::Coroutine mDelay;
    bool mIsWaitingAnime = false;
};
