/*
 * Keeps the interaction state of a UI control and shows it on a target graphic by colour fade or
 * sprite swap. Event handlers only update three flags (pointer inside, pointer down, selected);
 * currentSelectionState then ranks them into one state and DoStateTransition applies it. Setters
 * take the same path, so a new setting shows at once on an active control. Enabling and disabling
 * bypass the active check and switch without a fade. Button adds a click callback behind the same
 * interactable test.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

KM_REGISTER_COMPONENT_FIELDS(Selectable, UIBehaviour, MakeField<Selectable>("interactable", &Selectable::interactable_),
                             MakeField<Selectable>("targetGraphic", &Selectable::targetGraphic_),
                             MakeField<Selectable>("transition", &Selectable::transition_),
                             MakeField<Selectable>("colors", &Selectable::colors_),
                             MakeField<Selectable>("spriteState", &Selectable::spriteState_))

KM_REGISTER_COMPONENT_FIELDS(Button, Selectable, MakeField<Button>("onClick", &Button::onClick_))

// ---------------------------------------------------------------- colour block and sprite state

void to_json(nlohmann::json& j, const ColorBlock& c) {
    j = nlohmann::json::object();
    j["normalColor"] = c.normalColor;
    j["highlightedColor"] = c.highlightedColor;
    j["pressedColor"] = c.pressedColor;
    j["selectedColor"] = c.selectedColor;
    j["disabledColor"] = c.disabledColor;
    j["colorMultiplier"] = c.colorMultiplier;
    j["fadeDuration"] = c.fadeDuration;
}

void from_json(const nlohmann::json& j, ColorBlock& c) {
    // Anything but an object, null included, is reported by exception, whereas the SpriteState
    // reader below returns false with an error text.
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "ColorBlock must be an object", &j);
    auto read = [&j](const char* key, auto& out) {
        // A missing or null key keeps the value c already holds, so partial data overrides only
        // what it names. A value of the wrong type throws, and the members read before it stay
        // changed.
        if (auto it = j.find(key); it != j.end() && !it->is_null()) it->get_to(out);
    };
    read("normalColor", c.normalColor);
    read("highlightedColor", c.highlightedColor);
    read("pressedColor", c.pressedColor);
    read("selectedColor", c.selectedColor);
    read("disabledColor", c.disabledColor);
    read("colorMultiplier", c.colorMultiplier);
    read("fadeDuration", c.fadeDuration);
}

bool FieldTraits<SpriteState>::Read(const nlohmann::json& j, SpriteState& value, FieldLoadContext& ctx,
                                    std::string& error) {
    // Null clears all four sprites, while a key missing from an object leaves its sprite as it
    // was.
    if (j.is_null()) {
        value = {};
        return true;
    }
    if (!j.is_object()) {
        error = "expected an object of sprite paths";
        return false;
    }
    const std::pair<const char*, SpritePtr*> parts[] = {{"highlightedSprite", &value.highlightedSprite},
                                                        {"pressedSprite", &value.pressedSprite},
                                                        {"selectedSprite", &value.selectedSprite},
                                                        {"disabledSprite", &value.disabledSprite}};
    for (const auto& [key, slot] : parts)
        if (auto it = j.find(key); it != j.end())
            if (!FieldTraits<SpritePtr>::Read(*it, *slot, ctx, error)) return false;
    return true;
}

nlohmann::json FieldTraits<SpriteState>::Write(const SpriteState& v, const FieldSaveContext& ctx) {
    nlohmann::json j = nlohmann::json::object();
    j["highlightedSprite"] = FieldTraits<SpritePtr>::Write(v.highlightedSprite, ctx);
    j["pressedSprite"] = FieldTraits<SpritePtr>::Write(v.pressedSprite, ctx);
    j["selectedSprite"] = FieldTraits<SpritePtr>::Write(v.selectedSprite, ctx);
    j["disabledSprite"] = FieldTraits<SpritePtr>::Write(v.disabledSprite, ctx);
    return j;
}

// ---------------------------------------------------------------- properties and state

void Selectable::SetInteractable(bool v) {
    if (v == interactable_) return;
    interactable_ = v;
    // interactable_ is already false here, so any state evaluated during the deselection resolves
    // to Disabled. Only this object's own selection is dropped, never another's.
    if (!v && EventSystem::current() && EventSystem::current()->currentSelectedGameObject() == gameObject())
        EventSystem::current()->SetSelectedGameObject(nullptr);
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTargetGraphic(Graphic* g) {
    targetGraphic_ = g;
    EvaluateAndTransitionToSelectionState();
}

// Null when there is no target graphic or when it is some other kind of Graphic.
Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic_.Get()); }

void Selectable::SetTransition(Transition t) {
    transition_ = t;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetColors(const ColorBlock& c) {
    colors_ = c;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetSpriteState(const SpriteState& s) {
    spriteState_ = s;
    EvaluateAndTransitionToSelectionState();
}

// Both the control's own flag and the canvas group state at its transform must allow input.
// Nothing is cached, so each call sees the current group state.
bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::StateAt(transform()).interactable; }

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order is the priority. A selected control under the pointer shows Selected, not
    // Highlighted, and a held one stays Pressed even after the pointer leaves it.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransitionToSelectionState() {
    // While inactive the flags still change but nothing is drawn; OnEnable applies the state
    // later.
    if (!IsActive()) return;
    DoStateTransition(currentSelectionState(), false);
}

void Selectable::InstantClearState() {
    isPointerInside_ = false;
    isPointerDown_ = false;
    hasSelection_ = false;
    // Calls DoStateTransition directly, since the evaluating path would fade and would do nothing
    // on an inactive control.
    DoStateTransition(IsInteractable() ? SelectionState::Normal : SelectionState::Disabled, true);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Graphic* g = targetGraphic_.Get();
    if (!g) return;
    switch (transition_) {
        case Transition::ColorTint: {
            Color c = colors_.normalColor;
            switch (state) {
                case SelectionState::Normal:
                    c = colors_.normalColor;
                    break;
                case SelectionState::Highlighted:
                    c = colors_.highlightedColor;
                    break;
                case SelectionState::Pressed:
                    c = colors_.pressedColor;
                    break;
                case SelectionState::Selected:
                    c = colors_.selectedColor;
                    break;
                case SelectionState::Disabled:
                    c = colors_.disabledColor;
                    break;
            }
            // An instant change passes duration 0, so the graphic doesn't fade in from a stale
            // tint when the control is enabled.
            g->CrossFadeColor(c * colors_.colorMultiplier, instant ? 0 : colors_.fadeDuration, true, true);
            break;
        }
        case Transition::SpriteSwap: {
            Image* img = dynamic_cast<Image*>(g);
            if (!img) break;
            // Stays empty for Normal, and for a state without a sprite, so the override set by an
            // earlier state is replaced by an empty one.
            SpritePtr s;
            switch (state) {
                case SelectionState::Normal:
                    break;
                case SelectionState::Highlighted:
                    s = spriteState_.highlightedSprite;
                    break;
                case SelectionState::Pressed:
                    s = spriteState_.pressedSprite;
                    break;
                case SelectionState::Selected:
                    s = spriteState_.selectedSprite;
                    break;
                case SelectionState::Disabled:
                    s = spriteState_.disabledSprite;
                    break;
            }
            img->SetOverrideSprite(s);
            break;
        }
        case Transition::None:
        case Transition::Animation:
            break;
    }
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    // Selecting from inside a selection change already in progress is refused, which prevents
    // re-entry.
    if (!es || es->alreadySelecting()) return;
    es->SetSelectedGameObject(gameObject());
}

// ---------------------------------------------------------------- events

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // Selection comes first; if it triggers a transition to Selected, the evaluation below still
    // ends in Pressed. The down flag is set even when not interactable, where Disabled outranks
    // it.
    if (IsInteractable()) Select();
    isPointerDown_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // With the flag cleared the control falls back to Selected, then Highlighted if the pointer is
    // still inside, else Normal.
    isPointerDown_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // Recorded even while a higher state hides it, so a control deselected under the pointer turns
    // Highlighted without a new enter event.
    isPointerInside_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransitionToSelectionState();
}

// ---------------------------------------------------------------- life cycle

void Selectable::Awake() {
    UIBehaviour::Awake();
    // A graphic assigned beforehand wins; otherwise the one on the same object is taken, if there
    // is one.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    UIBehaviour::OnEnable();
    // OnDisable cleared hasSelection_, but the event system may still hold this object as
    // selected, so the flag is taken from there again.
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
        hasSelection_ = true;
    // A press from before the control was enabled must not leave it looking held down.
    isPointerDown_ = false;
    DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable() {
    // Resets the flags and the look before the base class handles the disable, so no hover or
    // press survives to the next enable.
    InstantClearState();
    UIBehaviour::OnDisable();
}

// ---------------------------------------------------------------- Button

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::Press() {
    // The check sits here rather than in the click handler, so a call from code also does nothing
    // on an inactive or non-interactable button.
    if (!IsActive() || !IsInteractable()) return;
    onClick_.Invoke();
}

}  // namespace engine
