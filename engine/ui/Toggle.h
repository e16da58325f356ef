#pragma once
// An on/off switch, and the group that keeps at most one of its toggles on (exactly one unless
// allowSwitchOff). A click flips the toggle (active and interactable); its graphic (the check mark)
// shows at full alpha when on and hides when off.

#include <vector>

#include "engine/ui/EnumJson.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
    KM_COMPONENT(Toggle)
    Toggle() = default;
    ~Toggle() override;

    enum class ToggleTransition { None = 0, Fade = 1 };
    using ToggleEvent = Event<bool>;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group) { SetToggleGroup(group, true); }
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* g);
    ToggleTransition toggleTransition() const { return toggleTransition_; }
    void SetToggleTransition(ToggleTransition t) { toggleTransition_ = t; }
    ToggleEvent& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    virtual void Set(bool value, bool sendCallback);
    void PlayEffect(bool instant);

private:
    friend class ToggleGroup;
    void SetToggleGroup(ToggleGroup* group, bool setMember);

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
    ToggleEvent onValueChanged_;
};

KM_ENUM_JSON(Toggle::ToggleTransition, {Toggle::ToggleTransition::None, "None"},
             {Toggle::ToggleTransition::Fade, "Fade"})

class ToggleGroup : public UIBehaviour {
    KM_COMPONENT(ToggleGroup)
    ToggleGroup() = default;

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }

    /// Turns every other toggle of the group off (with or without their events).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    /// Without allowSwitchOff and no toggle on, the first one goes on; of several on, the first stays.
    void EnsureValidState();

protected:
    void Start() override;
    void OnEnable() override;

private:
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
