#pragma once
// One row of the shop: the prop's name, icon, amount and price; its buy button opens the buy dialog.

#include <optional>

#include "app/localization/LocalizeStringHandler.h"
#include "data/tables/PropData.h"
#include "data/tables/ShopItemData.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMonoBase.h"

class UIShop;

class ShopItem : public UIMonoBase {
    KM_COMPONENT(ShopItem)
public:
    engine::Ref<engine::Text> TxtItemName;
    engine::Ref<engine::Image> ImgItemIcon;
    engine::Ref<engine::Text> TxtItemCount;
    engine::Ref<engine::Text> TxtCost;
    engine::Ref<engine::GameObject> ObjCoinIcon;
    engine::Ref<engine::GameObject> ObjDiamondIcon;
    engine::Ref<engine::Button> BtnBuy;
    engine::Ref<LocalizeStringHandler> StrItemName;

    void Init(UIShop* shop, const ShopItemData* row);
    void RefreshUI();

    const ShopItemData* Row() const { return mShopItemData ? &*mShopItemData : nullptr; }

    /// The amount a row shows: Value × Count for currencies and energy, Count for game props, none
    /// for the other kinds.
    static std::optional<long long> ShownCount(const PropData& prop, const ShopItemData& row);
    /// Name, count, icon and currency marks of a row on the given elements (shared with the dialog).
    static void ShowRow(UIShop* shop, const ShopItemData& row, const PropData* prop, LocalizeStringHandler* name,
                        const char* nameSuffix, engine::Text* count, engine::Image* icon, engine::GameObject* coin,
                        engine::GameObject* diamond);

private:
    UIShop* mUIShop = nullptr;
    std::optional<ShopItemData> mShopItemData;
    std::optional<PropData> mPropData;
};
