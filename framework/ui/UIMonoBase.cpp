#include "framework/ui/UIMonoBase.h"

engine::GameObject* UIMonoBase::ObjCached() {
    if (!_objCached) _objCached = gameObject();
    return _objCached.Get();
}

engine::Transform* UIMonoBase::TransCached() {
    if (!_transCached) _transCached = transform();
    return _transCached.Get();
}

engine::RectTransform* UIMonoBase::RectTransCached() {
    // Looked up again when gone: a plain transform may have been replaced by a rectangle since.
    if (!_rectTransCached) _rectTransCached = dynamic_cast<engine::RectTransform*>(transform());
    return _rectTransCached.Get();
}

void UIMonoBase::Show() { ObjCached()->SetActive(true); }
void UIMonoBase::Hide() { ObjCached()->SetActive(false); }
