#pragma once
// What the two timed buttons of the map overlay share: the count-down text, the bar's fill and their
// binding to an online system's count-down.

#include <functional>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "meta/online/OnlineManager.h"

namespace TimedButton {

/// Width of the buttons' bars: an empty fill sits this far left of its place.
inline constexpr float FillWidth = 131.0f;

/// "hh:mm:ss" of the seconds left (never below zero).
std::string CountDownText(float secondsLeft);
/// How far the wait is through: (total − left) / total in [0, 1]; 0 when total is 0.
float Progress(float total, float secondsLeft);
/// The fill's local position for that progress: ((p − 1) × FillWidth, 0, 0).
void PlaceFill(engine::Transform* fill, float progress);
/// Writes an object's active state only when it differs.
void SetActive(engine::GameObject* go, bool active);

/// A button's registration with one online system's count-down: the online manager's system of a kind,
/// or another one bound in its place (which must outlive the button or be bound away first).
template <class SystemT>
class SystemBinding {
public:
    explicit SystemBinding(OnlineType type) : type_(type) {}

    /// Follows the online manager's system of this kind (none when there is no manager).
    void BindManager(std::function<void(float)> onTick) {
        OnlineManager* manager = OnlineManager::Instance();
        Bind(manager ? dynamic_cast<SystemT*>(manager->GetOnlineSystem(type_)) : nullptr, std::move(onTick));
        fromManager_ = system_ != nullptr;
    }
    /// Follows that system (null: none); the system calls onTick at once.
    void Bind(SystemT* system, std::function<void(float)> onTick) {
        Unbind();
        system_ = system;
        if (system) token_ = system->RegisterCheckAction(std::move(onTick));
    }
    /// The system followed now; null when none, or when the online manager no longer holds it (it may
    /// have gone, or started its systems again, since the binding).
    SystemT* Get() const {
        if (fromManager_) {
            OnlineManager* manager = OnlineManager::Instance();
            if (!manager || manager->GetOnlineSystem(type_) != system_) return nullptr;
        }
        return system_;
    }
    void Unbind() {
        SystemT* system = Get();
        if (system && token_ != 0) system->RemoveCheckAction(token_);
        system_ = nullptr;
        fromManager_ = false;
        token_ = 0;
    }

private:
    OnlineType type_;
    SystemT* system_ = nullptr;
    bool fromManager_ = false;
    int token_ = 0;
};

}  // namespace TimedButton
