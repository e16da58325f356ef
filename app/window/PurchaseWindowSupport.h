#pragma once
// What the energy and prop purchase popups share: the prop picture of the offer, the buy button of its
// currency with its price, the localised texts, the animations with the input mask over them, and the
// close step.

#include <functional>
#include <string>
#include <vector>

#include "app/localization/LocalizeStringHandler.h"
#include "app/ui/UIManager.h"
#include "app/view/UIPropPurchaseItem.h"
#include "data/tables/ShopItemData.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/Window.h"

namespace Kettlemoor::PurchaseWindow {

inline void SetActive(engine::Component* component, bool active) {
    if (engine::GameObject* go = component ? component->gameObject() : nullptr) go->SetActive(active);
}

/// The key's text on the handler, which starts with no parameters.
inline void SetText(LocalizeStringHandler* handler, const std::string& key) {
    if (handler) handler->Init(0)->SetText(key);
}

/// Shows the picture of the offered prop and hides every other one.
inline void ShowPropItem(const std::vector<engine::Ref<UIPropPurchaseItem>>& items, int propId) {
    for (const engine::Ref<UIPropPurchaseItem>& ref : items) {
        UIPropPurchaseItem* item = ref.Get();
        if (!item) continue;
        if (item->PropId == propId)
            item->Show();
        else
            item->Hide();
    }
}

/// The button of the row's currency with "x<price>"; the other one hidden. Another currency changes neither.
inline void ShowPriceButton(const ShopItemData& row, engine::Button* diamond, engine::Text* diamondText,
                            engine::Button* coin, engine::Text* coinText) {
    const std::string price = "x" + std::to_string(row.Price);
    if (row.CurrencyType == CurrencyEnum::Diamond) {
        SetActive(diamond, true);
        if (diamondText) diamondText->SetText(price);
        SetActive(coin, false);
    } else if (row.CurrencyType == CurrencyEnum::Coin) {
        SetActive(coin, true);
        if (coinText) coinText->SetText(price);
        SetActive(diamond, false);
    }
}

inline void SetMask(engine::GameObject* mask, bool on) {
    if (mask) mask->SetActive(on);
}

/// Starts an animation with the mask on. Without an animator the end is reported at once, so the
/// window can never wait for an end that will not come.
inline void Animate(engine::Animator* animator, const std::function<void(engine::Animator&)>& start,
                    const std::function<void()>& reportEnd) {
    if (animator && animator->isActiveAndEnabled() && animator->isInitialized()) {
        start(*animator);
        return;
    }
    reportEnd();
}

/// The close step after closing, buying and the advertisement reward: hidden through the window manager
/// (kept registered). Without a manager the window hides itself.
inline void Close(Window* window) {
    if (UIManager* ui = UIManager::Current()) {
        ui->CloseWindow(UIRootType::Window, window, true);
        return;
    }
    engine::GameObject* view = window->ObjPanel.Get();
    if (view && view->activeSelf()) window->OnDisable();
}

}  // namespace Kettlemoor::PurchaseWindow
