#pragma once
// Base of the UI toolkit's behaviours: told when their rectangle changes size, when their object
// moves in the hierarchy and when its children change. Subclasses that override OnEnable, OnDisable
// or OnDestroy call the base version first (the UI caches follow those steps).

#include "engine/Component.h"

namespace engine {

class RectTransform;

class UIBehaviour : public MonoBehaviour {
public:
    ~UIBehaviour() override;
    /// Enabled and active in the hierarchy (subclasses may add conditions).
    virtual bool IsActive() const { return isActiveAndEnabled(); }
    /// The object's rectangle transform (null on an object with a plain transform).
    RectTransform* rectTransform() const;

protected:
    UIBehaviour() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The rectangle's size changed.
    virtual void OnRectTransformDimensionsChange() {}
    /// The object got another parent.
    virtual void OnTransformParentChanged() {}
    /// A child was added, removed, re-ordered, activated or deactivated.
    virtual void OnTransformChildrenChanged() {}

private:
    friend class RectTransform;
};

}  // namespace engine
