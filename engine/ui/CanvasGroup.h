#pragma once
// Canvas groups: alpha, interactability and raycast blocking for a part of the UI tree.

#include "engine/Math.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Transform;

/// Alpha, interactability and raycast blocking for everything below it (its own object included).
/// Values combine with the groups above unless ignoreParentGroups is set: alphas multiply, the two
/// flags must be on in every group.
class CanvasGroup : public UIBehaviour {
    KM_COMPONENT(CanvasGroup)
    CanvasGroup() = default;

    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }
    bool interactable() const { return interactable_; }
    /// Selectables below re-evaluate their state.
    void SetInteractable(bool v);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

    /// What the groups at and above `t` add up to (all true and alpha 1 without groups).
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State StateAt(const Transform* t);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
