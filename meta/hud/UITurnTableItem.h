#pragma once
// The map overlay's wheel button: while the next free spin is still ahead and none is left, a
// count-down and a bar; otherwise the open look, with a red dot when a free spin is there or today's
// final reward waits. It stays registered with the spin budget's count-down for its whole life.

#include <functional>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/base/MonoBase.h"
#include "meta/hud/TimedButtonSupport.h"

class OnlineTurnTableSystem;

class UITurnTableItem : public MonoBase {
    KM_COMPONENT(UITurnTableItem)

    engine::Ref<engine::Text> TxtTimeCountDown;
    engine::Ref<engine::GameObject> ObjRedPoint;
    engine::Ref<engine::GameObject> ObjOpen;
    engine::Ref<engine::GameObject> ObjTimeCountDown;
    engine::Ref<engine::Transform> TransTimeProgress;

    /// Adds action as a click listener of the button.
    void RegisterBtn(std::function<void()> action);
    /// Follows another budget's count-down (null: none) in place of the online manager's; that budget
    /// must outlive the button or be bound away first.
    void BindSystem(OnlineTurnTableSystem* system);
    /// The count-down step: the seconds left until the next timed free spin.
    void CheckTimeCountDown(float timeCountDown);
    void CheckState();
    /// No free spin left and a timed one still ahead.
    bool IsCountDownMode() const;

    /// The button on the item's own object (found on first use: the window registers before the item wakes).
    engine::Button* Btn();
    /// The budget followed now; null when none (or the online manager no longer holds it).
    OnlineTurnTableSystem* System() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// The count-down step, reaching this button only while it lives.
    std::function<void(float)> OnTick();

    engine::Ref<engine::Button> mBtn;
    TimedButton::SystemBinding<OnlineTurnTableSystem> mBinding{OnlineType::OnlineTurnTable};
};
