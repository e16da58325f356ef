/*
 * Fills one shop row and passes its buy click on to the shop. ShownCount works out the amount and
 * ShowRow draws the parts shared with the buy dialog; the price is left to each caller, because
 * the dialog multiplies it by a quantity.
 */
#include "meta/shop/ShopItem.h"

#include <string>

#include "app/economy/PropUtils.h"
#include "data/registry/CommonFormManager.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "meta/shop/UIShop.h"

KM_REGISTER_COMPONENT(ShopItem, UIMonoBase, TxtItemName, ImgItemIcon, TxtItemCount, TxtCost, ObjCoinIcon,
                      ObjDiamondIcon, BtnBuy, StrItemName)

std::optional<long long> ShopItem::ShownCount(const PropData& prop, const ShopItemData& row) {
    switch (prop.PropType) {
        case PropEnum::Diamond:
        case PropEnum::Coin:
        case PropEnum::Energy: {
            int value = 0;
            if (!Utils::TryParseInt(prop.Value, value)) return std::nullopt;
            // Value "20" with Count 3 shows 60; the product is made in long long so that large
            // values do not overflow an int. A Value that is no integer shows no amount.
            return static_cast<long long>(value) * row.Count;
        }
        case PropEnum::GameProp:
            return row.Count;
        default:
            return std::nullopt;
    }
}

void ShopItem::ShowRow(UIShop* shop, const ShopItemData& row, const PropData* prop, LocalizeStringHandler* name,
                       const char* nameSuffix, engine::Text* count, engine::Image* icon, engine::GameObject* coin,
                       engine::GameObject* diamond) {
    if (name && prop) name->Init(0)->SetText(prop->Name + nameSuffix);
    if (count) {
        const std::optional<long long> shown = prop ? ShownCount(*prop, row) : std::nullopt;
        // Without an amount the text object is hidden, so neither a zero nor an earlier row's
        // number is seen.
        count->gameObject()->SetActive(shown.has_value());
        if (shown) count->SetText(std::to_string(*shown));
    }
    // The sprite comes from the shop, so without one the icon keeps its present picture.
    if (icon && shop) icon->SetSprite(shop->GetSprite(row.Path));
    if (coin) coin->SetActive(row.CurrencyType == CurrencyEnum::Coin);
    if (diamond) diamond->SetActive(row.CurrencyType == CurrencyEnum::Diamond);
}

void ShopItem::Init(UIShop* shop, const ShopItemData* row) {
    mUIShop = shop;
    if (!row) {
        engine::Log::Error("没有获取到商店道具数据");
        return;
    }
    mShopItemData = *row;
    if (const PropData* prop = Kettlemoor::CommonFormManager::GetPropData(row->PropId)) mPropData = *prop;
    if (engine::Button* buy = BtnBuy.Get()) {
        // Init can run again on the same component; a listener left in place would open the dialog
        // twice per click.
        buy->onClick().RemoveAllListeners();
        buy->onClick().AddListener([this] {
            // The row is read at click time and passed as a pointer to this item's copy, which
            // PurchaseItem::Init copies again.
            if (mUIShop && mShopItemData) mUIShop->OpenBuyPanel(&*mShopItemData);
        });
    }
    RefreshUI();
}

void ShopItem::RefreshUI() {
    if (!mShopItemData) return;
    ShowRow(mUIShop, *mShopItemData, mPropData ? &*mPropData : nullptr, StrItemName.Get(), "", TxtItemCount.Get(),
            ImgItemIcon.Get(), ObjCoinIcon.Get(), ObjDiamondIcon.Get());
    if (engine::Text* cost = TxtCost.Get()) cost->SetText(std::to_string(mShopItemData->Price));
}
