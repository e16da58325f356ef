#include "framework/listview/UIViewBase.h"

namespace EFramework {

KM_REGISTER_COMPONENT(UIViewBase, engine::MonoBehaviour)

engine::RectTransform* UIViewBase::CachedRectTransform() {
    if (!_cachedRectTransform) _cachedRectTransform = engine::AsRectTransform(transform());
    return _cachedRectTransform.Get();
}

}  // namespace EFramework
