#pragma once
// The prop purchase popup ("UIPropPurchasePanel"): sells one shop row, given by the opener with the source
// text its analytics records carry, for the row's currency or for a rewarded advertisement.
//
// The opener opens the window by name, checks it got this class, then sets the callbacks (OnShow clears
// them): when the window has closed, the close callback runs, and after a purchase the purchase callback
// runs next. Input is blocked by the view's mask from the start of each animation until its end.

#include <string>

#include "app/event/SSP_RewardAdSuccessEvent.h"
#include "app/event/UIPropPurchaseAnimeHideEvent.h"
#include "app/event/UIPropPurchaseAnimeShowEvent.h"
#include "app/view/UIPropPurchasePanel.h"
#include "app/window/PurchaseWindowSupport.h"

namespace Kettlemoor {

class UIPropPurchase
    : public PurchaseWindow::Flow<UIPropPurchaseAnimeShowEvent, UIPropPurchaseAnimeHideEvent, UIPropPurchasePanel> {
public:
    UIPropPurchase() : Flow("UIPropPurchase", "UIPropPurchasePanel") {}

    /// Parameters [shop row id (int), source text (may be absent)]. Texts, the offer, the buy button of its
    /// currency, the show animation; the callbacks are cleared. Without parameters or without that shop
    /// row the window closes again at once.
    void OnShow(const WindowParams& paramList) override;

    /// Buys the row (PropManager.BuyProp with the source); on success the window hides and closes.
    void OnClickBuy() override;
    /// Asks for a rewarded advertisement of the kind UIPropPurchase_GetProp.
    void OnClickAd() override;

    using DialogWindow::OnNotify;
    /// The advertisement's reward: the row's props for free (reported first), then hide and close.
    void OnNotify(SSP_RewardAdSuccessEvent& msg) override;

    const std::string& Source() const { return mSource; }

private:
    /// Where the purchase was started, for analytics; empty when the opener gave none.
    std::string mSource;
};

}  // namespace Kettlemoor
