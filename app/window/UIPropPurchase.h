#pragma once
// The prop purchase popup ("UIPropPurchasePanel"): sells one shop row, given by the opener with the source
// text its analytics records carry, for the row's currency or for a rewarded advertisement.
//
// The opener opens the window by name, checks it got this class, then sets the callbacks (OnShow clears
// them): when the window has closed, the close callback runs, and after a purchase the purchase callback
// runs next. Input is blocked by the view's mask from the start of each animation until its end.

#include <functional>
#include <optional>
#include <string>

#include "app/event/SSP_RewardAdSuccessEvent.h"
#include "app/event/UIPropPurchaseAnimeHideEvent.h"
#include "app/event/UIPropPurchaseAnimeShowEvent.h"
#include "app/view/UIPropPurchasePanel.h"
#include "app/window/DialogWindow.h"
#include "data/tables/ShopItemData.h"
#include "engine/Object.h"
#include "framework/event/IEventHandler.h"

namespace Kettlemoor {

class UIPropPurchase : public DialogWindow<UIPropPurchaseAnimeShowEvent, UIPropPurchaseAnimeHideEvent>,
                       public IEventHandler<SSP_RewardAdSuccessEvent> {
public:
    /// The view component its template must carry.
    using ViewType = UIPropPurchasePanel;
    UIPropPurchase() = default;
    ~UIPropPurchase() override;

    void Awake(const WindowParams& paramList) override;
    /// Parameters [shop row id (int), source text (may be absent)]. Texts, the offer, the buy button of its
    /// currency, the show animation; the callbacks are cleared. Without parameters or without that shop
    /// row the window closes again at once.
    void OnShow(const WindowParams& paramList) override;
    /// Stops listening, hides the view, then runs the close callback and, after a purchase, the purchase
    /// callback.
    void OnDisable() override;

    void RegisterPurchaseCallback(std::function<void()> callback) { mPurchaseCallback = std::move(callback); }
    void RegisterPanelCloseCallback(std::function<void()> callback) { mPanelCloseCallback = std::move(callback); }

    /// Buys the row (PropManager.BuyProp with the source); on success the window hides and closes.
    void OnClickBuy();
    /// Asks for a rewarded advertisement of the kind UIPropPurchase_GetProp.
    void OnClickAd();
    /// Hide animation, then close.
    void OnClickClose();

    using DialogWindow::OnNotify;
    /// The advertisement's reward: the row's props for free (reported first), then hide and close.
    void OnNotify(SSP_RewardAdSuccessEvent& msg) override;

    UIPropPurchasePanel* MainPanel() const { return mMainPanel.Get(); }
    bool IsPurchaseSuccess() const { return mIsPurchaseSuccess; }
    const ShopItemData* ShopItem() const { return mShopItemData ? &*mShopItemData : nullptr; }
    const std::string& Source() const { return mSource; }

private:
    void StopListening();

    engine::Ref<UIPropPurchasePanel> mMainPanel;
    std::function<void()> mPurchaseCallback;
    std::function<void()> mPanelCloseCallback;
    bool mIsPurchaseSuccess = false;
    /// A copy of the row, so a reload of the tables never leaves it dangling.
    std::optional<ShopItemData> mShopItemData;
    /// Where the purchase was started, for analytics; empty when the opener gave none.
    std::string mSource;
};

}  // namespace Kettlemoor
