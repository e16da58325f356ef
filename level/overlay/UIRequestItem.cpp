#include "level/overlay/UIRequestItem.h"

#include "app/resources/ResourcesManager.h"
#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIRequestItem, CanvasItemPosFitter, CloseDuration)

void UIRequestItem::ShowRequest(const std::string& msg, Action onClosedCallback) {
    (void)msg;  // the bubble shows its own text
    Show();
    mOnClosedCallback = std::move(onClosedCallback);
    StartCoroutine(CloseLater());
}

engine::Routine UIRequestItem::CloseLater() {
    co_await engine::WaitForSeconds(CloseDuration);
    Action callback = std::move(mOnClosedCallback);
    mOnClosedCallback = nullptr;
    if (callback) callback();
}

void UIRequestItem::Close() {
    StopAllCoroutines();
    mOnClosedCallback = nullptr;
    ResourcesManager::Instance()->RecycleUIItem(ItemName, gameObject());
}
