/*
 * Keeps separate press and release listener lists and runs them from the pointer events. Ids come
 * from one counter shared by both lists, so an id is never reused between them.
 */
#include "app/widget/POPButton.h"

#include <algorithm>

namespace Kettlemoor {

KM_REGISTER_COMPONENT(POPButton, engine::Button)

POPButton::CallbackId POPButton::AddPressDownCallback(std::function<void()> callback) {
    // An empty function is not stored and yields 0. Since the counter starts at 1, removing id 0
    // matches nothing.
    if (!callback) return 0;
    mPressDownCallback.emplace_back(mNextId, std::move(callback));
    return mNextId++;
}

POPButton::CallbackId POPButton::AddPressUpCallback(std::function<void()> callback) {
    if (!callback) return 0;
    mPressUpCallback.emplace_back(mNextId, std::move(callback));
    return mNextId++;
}

void POPButton::RemovePressDownCallback(CallbackId id) {
    std::erase_if(mPressDownCallback, [id](const auto& entry) { return entry.first == id; });
}

void POPButton::RemovePressUpCallback(CallbackId id) {
    std::erase_if(mPressUpCallback, [id](const auto& entry) { return entry.first == id; });
}

// Static and given its list, so the loop touches no member even if a listener destroys the button.
void POPButton::Invoke(const Callbacks& callbacks) {
    // A listener may remove listeners (or destroy the button); run over a copy.
    const Callbacks copy = callbacks;
    // A listener removed during this pass is still called from the copy, and one added now first
    // runs on the next event.
    for (const auto& [id, fn] : copy) fn();
}

void POPButton::OnPointerDown(engine::PointerEventData&) { Invoke(mPressDownCallback); }

void POPButton::OnPointerUp(engine::PointerEventData&) { Invoke(mPressUpCallback); }

void POPButton::OnDestroy() {
    engine::Button::OnDestroy();
    mPressDownCallback.clear();
    mPressUpCallback.clear();
}

}  // namespace Kettlemoor
