/*
 * Keeps an on/off widget and, through a group, makes several of them exclusive. Toggle::Set is the
 * centre: it stores the state, lets an active group switch the others off or refuse the change,
 * then fades the graphic and notifies. Toggles join the group's list when enabled and leave it
 * when disabled, so the group's rules cover only those currently registered.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

namespace engine {

// The group's toggle list is not a listed field; it is filled as toggles register.
KM_REGISTER_COMPONENT_FIELDS(Toggle, Selectable, MakeField<Toggle>("isOn", &Toggle::isOn_),
                             MakeField<Toggle>("group", &Toggle::group_),
                             MakeField<Toggle>("graphic", &Toggle::graphic_),
                             MakeField<Toggle>("toggleTransition", &Toggle::toggleTransition_),
                             MakeField<Toggle>("onValueChanged", &Toggle::onValueChanged_))
KM_REGISTER_COMPONENT_FIELDS(ToggleGroup, UIBehaviour,
                             MakeField<ToggleGroup>("allowSwitchOff", &ToggleGroup::allowSwitchOff_))

// ---------------------------------------------------------------- Toggle

Toggle::~Toggle() = default;

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    PlayEffect(true);
}

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) return;
    // Stored before the group is consulted: the others may go off only because AnyTogglesOn
    // already finds this one on.
    isOn_ = value;
    ToggleGroup* g = group_.Get();
    if (g && g->isActiveAndEnabled() && IsActive()) {
        // Switching off the only lit toggle is undone when the group forbids it: isOn_ became
        // false, none is on, so it returns to true and listeners receive true.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            isOn_ = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect(toggleTransition_ == ToggleTransition::None);
    if (sendCallback) onValueChanged_.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
    // Visibility is carried by alpha alone, 1 for on and 0 for off, reached in 0.1 or at once.
    if (Graphic* g = graphic_.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::SetToggleGroup(ToggleGroup* group, bool setMember) {
    // Leaving the old group first also lets OnEnable pass the current group again without a double
    // entry. With setMember false, group_ stays as it is.
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    if (setMember) group_ = group;
    if (group && IsActive()) group->RegisterToggle(this);
    // A toggle that joins while on wins over the members already lit.
    if (group && isOn_ && IsActive()) group->NotifyToggleOn(this);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetToggleGroup(group_.Get(), false);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    // Unregistered but still remembered in group_, so enabling it again rejoins the same group.
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::Start() { PlayEffect(true); }

// ---------------------------------------------------------------- ToggleGroup

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    const std::vector<Ref<Toggle>> toggles = toggles_;  // turning one off may change the list
    for (const Ref<Toggle>& t : toggles) {
        Toggle* other = t.Get();
        if (!other || other == toggle) continue;
        if (sendCallback)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (const auto& t : toggles_)
        if (t.Get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also drops references whose toggle no longer exists.
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    for (const auto& t : toggles_)
        if (t && t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_)
        if (t && t->isOn()) out.push_back(t.Get());
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (const auto& t : toggles_)
        if (t && t->isOn()) return t.Get();
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff_;
    // Lifted for the loop, since otherwise the last lit toggle would switch itself back on in Set.
    // The previous setting is restored afterwards.
    allowSwitchOff_ = true;
    const std::vector<Ref<Toggle>> toggles = toggles_;
    for (const auto& t : toggles) {
        if (!t) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
    // Dead references go first because front() is dereferenced below.
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) {
        toggles_.front()->SetIsOn(true);
        NotifyToggleOn(toggles_.front().Get());
    }
    const auto on = ActiveToggles();
    // The earliest registered lit toggle stays: with A and C on, C goes off. A being on keeps Set
    // from reverting that.
    if (on.size() > 1)
        for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::OnEnable() {
    UIBehaviour::OnEnable();
    EnsureValidState();
}

}  // namespace engine
