/*
 * Declares a component that works on its own copies of the row and the prop, so its buttons need
 * no data from the caller after Init. Closing has two stages, joined by a stored callback: the
 * hide animation, then the event that ends it.
 */
#pragma once
// The shop's buy dialog: a quantity from 1 to 99 of one row, paid with its currency.

#include <functional>
#include <optional>

#include "app/event/PurchaseAnimeHideEvent.h"
#include "app/event/PurchaseAnimeShowEvent.h"
#include "app/localization/LocalizeStringHandler.h"
#include "data/tables/PropData.h"
#include "data/tables/ShopItemData.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/event/IEventHandler.h"
#include "framework/ui/UIMonoBase.h"

class UIShop;

class PurchaseItem : public UIMonoBase,
                     public IEventHandler<Kettlemoor::PurchaseAnimeShowEvent>,
                     public IEventHandler<Kettlemoor::PurchaseAnimeHideEvent> {
    KM_COMPONENT(PurchaseItem)
public:
    // Upper limit for OnClickAdd; OnClickBuy still checks the range, because price and count also
    // come from the row.
    static constexpr int MaxBuyCount = 99;

    engine::Ref<engine::Animator> AnimatorController;
    engine::Ref<engine::Button> BtnClose;
    engine::Ref<engine::Image> ImgItemIcon;
    engine::Ref<engine::Text> TxtItemCount;
    engine::Ref<engine::Text> TxtBuyCount;
    engine::Ref<engine::Button> BtnAdd;
    engine::Ref<engine::Button> BtnReduce;
    engine::Ref<engine::GameObject> ObjCoinIcon;
    engine::Ref<engine::GameObject> ObjDiamondIcon;
    engine::Ref<engine::Text> TxtCost;
    engine::Ref<engine::Button> BtnBuy;
    engine::Ref<LocalizeStringHandler> StrTitle;
    engine::Ref<LocalizeStringHandler> StrItemName;

    // Comes before the other calls: until a row is given, RefreshUI draws nothing and OnClickBuy
    // returns false.
    void Init(UIShop* shop, const ShopItemData* row);
    void RefreshUI();
    void OnClickAdd();
    void OnClickReduce();
    /// Pays and grants; false when nothing was bought (too little money, a bad row, out of range).
    bool OnClickBuy();
    // Only starts the hiding; the object stays active until the hide event unless no animator can
    // play.
    void OnClickClose();

    void OnNotify(Kettlemoor::PurchaseAnimeShowEvent&) override;
    void OnNotify(Kettlemoor::PurchaseAnimeHideEvent&) override;

    int BuyCount() const { return mBuyCount; }
    // Points into the dialog's own copy, which the next Init with a row overwrites.
    const ShopItemData* Row() const { return mShopItemData ? &*mShopItemData : nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshCount();
    // Replaces a callback that is still waiting.
    void Hide(std::function<void()> callback);

    // Not owned; may be null, in which case a purchase skips the shop's redraw.
    UIShop* mUIShop = nullptr;
    std::optional<ShopItemData> mShopItemData;
    // Empty when no prop has the row's PropId; buying is then refused.
    std::optional<PropData> mPropData;
    int mBuyCount = 1;
    std::function<void()> mAnimeShowCallback;
    std::function<void()> mAnimeHideCallback;
};
