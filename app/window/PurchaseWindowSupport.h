#pragma once
// What the energy and prop purchase popups share beyond the dialog flow (DialogWindow): the prop picture
// of the offer, the buy button of its currency with its price, and the localised texts.

#include <string>
#include <vector>

#include "app/localization/LocalizeStringHandler.h"
#include "app/view/UIPropPurchaseItem.h"
#include "data/tables/ShopItemData.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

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

}  // namespace Kettlemoor::PurchaseWindow
