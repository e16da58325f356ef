#pragma once
// The map overlay's online-reward button: while the pot is not ready, a count-down and a bar; once it
// can be collected, the open look and a red dot. It stays registered with the online reward's
// count-down from its creation to its destruction, also while the overlay is hidden.

#include <functional>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIItemBase.h"
#include "meta/hud/TimedButtonSupport.h"

class OnlineRewardSystem;

class UIOnlineRewardItem : public UIItemBase {
    KM_COMPONENT(UIOnlineRewardItem)

    engine::Ref<engine::Text> TxtTimeCountDown;
    engine::Ref<engine::GameObject> ObjRedPoint;
    engine::Ref<engine::GameObject> ObjOpen;
    engine::Ref<engine::GameObject> ObjClose;
    engine::Ref<engine::GameObject> ObjTxtOpen;
    engine::Ref<engine::Transform> TransTimeProgress;

    /// Adds action as a click listener of the button.
    void RegisterBtn(std::function<void()> action);
    /// Follows another system's count-down (null: none) in place of the online manager's; that system
    /// must outlive the button or be bound away first.
    void BindSystem(OnlineRewardSystem* system);
    /// The count-down step: the seconds left until the pot can be collected (negative once it can).
    void CheckTimeCountDown(float timeCountDown);
    /// Open look with a red dot when collectable, else the waiting look.
    void CheckState();

    /// The button on the item's own object (found on first use: the window registers before the item wakes).
    engine::Button* Btn();
    /// The system followed now; null when none (or the online manager no longer holds it).
    OnlineRewardSystem* System() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// The count-down step, reaching this button only while it lives.
    std::function<void(float)> OnTick();

    engine::Ref<engine::Button> mBtn;
    TimedButton::SystemBinding<OnlineRewardSystem> mBinding{OnlineType::OnlineReward};
};
