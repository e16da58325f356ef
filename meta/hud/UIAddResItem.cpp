/*
 * Adds and removes click listeners on the button, and does nothing when no button is set.
 */
#include "meta/hud/UIAddResItem.h"

#include <utility>

#include "engine/TypeRegistry.h"

KM_REGISTER_COMPONENT(UIAddResItem, UIShowResItem, BtnAdd)

void UIAddResItem::RegisterBtn(std::function<void()> action) {
    // Listeners add up: registering twice runs both actions on a click.
    if (engine::Button* button = BtnAdd.Get()) button->onClick().AddListener(std::move(action));
}

void UIAddResItem::RemoveBtnListeners() {
    if (engine::Button* button = BtnAdd.Get()) button->onClick().RemoveAllListeners();
}

void UIAddResItem::OnDestroy() {
    UIShowResItem::OnDestroy();
    RemoveBtnListeners();
}
