#pragma once
// A button: onClick when a press is released over it (left button, active and interactable).
// Listeners set in the template stay through onClick().RemoveAllListeners(); run-time ones go.
// Subclasses may override OnPointerDown / OnPointerUp (without calling the base, the pressed-state
// transition does not play; the click is handled separately and still comes).

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
    KM_COMPONENT(Button)
    Button() = default;

    using ButtonClickedEvent = Event<>;
    ButtonClickedEvent& onClick() { return onClick_; }
    void SetOnClick(const ButtonClickedEvent& e) { onClick_ = e; }

    void OnPointerClick(PointerEventData& eventData) override;
    /// Clicks the button from code (when active and interactable).
    void Press();

private:
    ButtonClickedEvent onClick_;
};

}  // namespace engine
