/*
 * Shows a bubble with one fixed text and, after CloseDuration seconds, runs the caller's callback;
 * the bubble stays up until Close recycles it.
 */
#include "level/overlay/UIRequestItem.h"

#include "app/localization/LocalizeStringHandler.h"
#include "app/resources/ResourcesManager.h"
#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIRequestItem, CanvasItemPosFitter, TxtRequest, StrRequest, CloseDuration)

void UIRequestItem::ShowRequest(const std::string& msg, Action onClosedCallback) {
    (void)msg;  // every request says the same: the key's text
    Show();
    if (LocalizeStringHandler* text = StrRequest.Get()) text->Init(0)->SetText("key_customer");
    mOnClosedCallback = std::move(onClosedCallback);
    StartCoroutine(CloseLater());
}

engine::Routine UIRequestItem::CloseLater() {
    co_await engine::WaitForSeconds(CloseDuration);
    // Emptied before the call, so a callback that calls ShowRequest again does not have its new
    // callback wiped afterwards.
    Action callback = std::move(mOnClosedCallback);
    mOnClosedCallback = nullptr;
    if (callback) callback();
}

void UIRequestItem::Close() {
    // With the wait stopped, a bubble closed early never reports.
    StopAllCoroutines();
    mOnClosedCallback = nullptr;
    ResourcesManager::Instance()->RecycleUIItem(ItemName, gameObject());
}
