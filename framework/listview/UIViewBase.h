#pragma once
// Base of the list views' controllers and cells: caches the object's rectangle transform.

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace EFramework {

class UIViewBase : public engine::MonoBehaviour {
    KM_COMPONENT(UIViewBase)
    /// The object's rectangle transform, looked up again when the cached one is gone (null on a
    /// plain transform).
    engine::RectTransform* CachedRectTransform();

protected:
    UIViewBase() = default;

private:
    engine::Ref<engine::RectTransform> _cachedRectTransform;
};

}  // namespace EFramework
