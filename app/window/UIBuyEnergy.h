#pragma once
// The energy purchase popup ("UIBuyEnergyPanel"): sells the shop row the global configuration names
// (BuyEnergy_PropId), for its currency or for a rewarded advertisement.
//
// The opener opens the window by name, checks it got this class, then sets the callbacks (OnShow clears
// them): when the window has closed, the close callback runs, and after a purchase the purchase callback
// runs next. Input is blocked by the view's mask from the start of each animation until its end.

#include <functional>
#include <optional>

#include "app/event/SSP_RewardAdSuccessEvent.h"
#include "app/event/UIBuyEnergyAnimeHideEvent.h"
#include "app/event/UIBuyEnergyAnimeShowEvent.h"
#include "app/view/UIBuyEnergyPanel.h"
#include "app/window/DialogWindow.h"
#include "data/tables/ShopItemData.h"
#include "engine/Object.h"
#include "framework/event/IEventHandler.h"

namespace Kettlemoor {

class UIBuyEnergy : public DialogWindow<UIBuyEnergyAnimeShowEvent, UIBuyEnergyAnimeHideEvent>,
                    public IEventHandler<SSP_RewardAdSuccessEvent> {
public:
    /// The view component its template must carry.
    using ViewType = UIBuyEnergyPanel;
    UIBuyEnergy() = default;
    ~UIBuyEnergy() override;

    void Awake(const WindowParams& paramList) override;
    /// Texts, the offer, the buy button of its currency, the show animation; the callbacks are cleared.
    /// Without the offer's shop row the window closes again at once.
    void OnShow(const WindowParams& paramList) override;
    /// Stops listening, hides the view, then runs the close callback and, after a purchase, the purchase
    /// callback.
    void OnDisable() override;

    void RegisterPurchaseCallback(std::function<void()> callback) { mPurchaseCallback = std::move(callback); }
    void RegisterPanelCloseCallback(std::function<void()> callback) { mPanelCloseCallback = std::move(callback); }

    /// Pays with the row's currency; on success the window hides and closes.
    void OnClickBuy();
    /// Asks for a rewarded advertisement of the kind UIBuyEnergy_Energy.
    void OnClickAd();
    /// Hide animation, then close.
    void OnClickClose();

    using DialogWindow::OnNotify;
    /// The advertisement's reward: the row's energy for free, then hide and close.
    void OnNotify(SSP_RewardAdSuccessEvent& msg) override;

    UIBuyEnergyPanel* MainPanel() const { return mMainPanel.Get(); }
    bool IsPurchaseSuccess() const { return mIsPurchaseSuccess; }
    const ShopItemData* ShopItem() const { return mShopItemData ? &*mShopItemData : nullptr; }

private:
    void StopListening();

    engine::Ref<UIBuyEnergyPanel> mMainPanel;
    std::function<void()> mPurchaseCallback;
    std::function<void()> mPanelCloseCallback;
    bool mIsPurchaseSuccess = false;
    /// A copy of the row, so a reload of the tables never leaves it dangling.
    std::optional<ShopItemData> mShopItemData;
};

}  // namespace Kettlemoor
