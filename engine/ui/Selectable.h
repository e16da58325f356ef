#pragma once
// Base of interactive widgets: interactable flag, visual state and its transition, selection.
//
// State: Disabled when not interactable (its own flag, or a canvas group above with interactable
// off); else Pressed while a pointer is down on it, Selected while the event system selects it,
// Highlighted while a pointer is over it, else Normal. ColorTint tints the target graphic with the
// state's colour × colorMultiplier; SpriteSwap shows the state's sprite on a target image.
// Transitions are applied at once.

#include <nlohmann/json.hpp>

#include "engine/Math.h"
#include "engine/MathJson.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EnumJson.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Image;

/// The colours of the states.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    static ColorBlock defaultColorBlock() { return {}; }
    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};
void to_json(nlohmann::json& j, const ColorBlock& c);
void from_json(const nlohmann::json& j, ColorBlock& c);

/// The sprites of the states (null keeps the image's own sprite).
struct SpriteState {
    SpritePtr highlightedSprite;
    SpritePtr pressedSprite;
    SpritePtr selectedSprite;
    SpritePtr disabledSprite;
};

template <>
struct FieldTraits<SpriteState> {
    static bool Read(const nlohmann::json& j, SpriteState& value, FieldLoadContext& ctx, std::string& error);
    static nlohmann::json Write(const SpriteState& value, const FieldSaveContext& ctx);
    static void Copy(SpriteState& dst, const SpriteState& src, const ObjectRemap&) { dst = src; }
};

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
    KM_COMPONENT(Selectable)
    Selectable() = default;

    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* g);
    /// The target graphic as an image (null when it is not one).
    Image* image() const;
    Transition transition() const { return transition_; }
    void SetTransition(Transition t);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c);
    const SpriteState& spriteState() const { return spriteState_; }
    void SetSpriteState(const SpriteState& s);

    /// Its own flag and every canvas group above allow interaction.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    bool IsPressed() const { return IsActive() && IsInteractable() && isPointerDown_; }
    bool IsHighlighted() const { return IsActive() && IsInteractable() && isPointerInside_ && !isPointerDown_; }
    /// Makes this the event system's selected object.
    virtual void Select();

    // --- pointer handling (subclasses may replace or extend)
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    /// Re-evaluates the state (canvas groups call it when their interactable flag changes).
    void OnCanvasGroupChanged() { EvaluateAndTransitionToSelectionState(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState();
    void InstantClearState();

    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;

private:
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
};

KM_ENUM_JSON(Selectable::Transition, {Selectable::Transition::None, "None"},
             {Selectable::Transition::ColorTint, "ColorTint"}, {Selectable::Transition::SpriteSwap, "SpriteSwap"},
             {Selectable::Transition::Animation, "Animation"})

}  // namespace engine
