#pragma once
// Base of the game's behaviours on UI elements: cached lookups of its own object, transform and
// rectangle transform, and Show/Hide for subclasses to override. Subclasses that override OnEnable,
// OnDisable or OnDestroy call the base first (the UI toolkit's caches follow those steps).

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

class UIMonoBase : public engine::UIBehaviour {
public:
    engine::GameObject* ObjCached();
    engine::Transform* TransCached();
    /// The transform as a rectangle transform; null when it is a plain transform.
    engine::RectTransform* RectTransCached();

    virtual void Show();
    virtual void Hide();

protected:
    UIMonoBase() = default;

private:
    engine::Ref<engine::GameObject> _objCached;
    engine::Ref<engine::Transform> _transCached;
    engine::Ref<engine::RectTransform> _rectTransCached;
};
