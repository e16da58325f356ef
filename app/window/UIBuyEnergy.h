#pragma once
// The energy purchase popup ("UIBuyEnergyPanel"): sells the shop row the global configuration names
// (BuyEnergy_PropId), for its currency or for a rewarded advertisement.
//
// The opener opens the window by name, checks it got this class, then sets the callbacks (OnShow clears
// them): when the window has closed, the close callback runs, and after a purchase the purchase callback
// runs next. Input is blocked by the view's mask from the start of each animation until its end.

#include "app/event/SSP_RewardAdSuccessEvent.h"
#include "app/event/UIBuyEnergyAnimeHideEvent.h"
#include "app/event/UIBuyEnergyAnimeShowEvent.h"
#include "app/view/UIBuyEnergyPanel.h"
#include "app/window/PurchaseWindowSupport.h"

namespace Kettlemoor {

class UIBuyEnergy
    : public PurchaseWindow::Flow<UIBuyEnergyAnimeShowEvent, UIBuyEnergyAnimeHideEvent, UIBuyEnergyPanel> {
public:
    UIBuyEnergy() : Flow("UIBuyEnergy", "UIBuyEnergyPanel") {}

    /// Texts, the offer, the buy button of its currency, the show animation; the callbacks are cleared.
    /// Without the offer's shop row the window closes again at once.
    void OnShow(const WindowParams& paramList) override;

    /// Pays with the row's currency; on success the window hides and closes.
    void OnClickBuy() override;
    /// Asks for a rewarded advertisement of the kind UIBuyEnergy_Energy.
    void OnClickAd() override;

    using DialogWindow::OnNotify;
    /// The advertisement's reward: the row's energy for free, then hide and close.
    void OnNotify(SSP_RewardAdSuccessEvent& msg) override;
};

}  // namespace Kettlemoor
