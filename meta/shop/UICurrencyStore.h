/*
 * Splits the exchange in two: the click handlers take the player's choice, and the advertisement's
 * success comes back later as an event through OnNotify, not as a return value. As a dialog window
 * it also has its own pair of show and hide events.
 */
#pragma once
// The currency store ("UICurrencyStorePanel"): diamonds or energy for a watched rewarded advertisement.

#include "app/event/SSP_RewardAdSuccessEvent.h"
#include "app/event/UICurrencyStoreAnimeHideEvent.h"
#include "app/event/UICurrencyStoreAnimeShowEvent.h"
#include "app/view/UICurrencyStorePanel.h"
#include "app/window/DialogWindow.h"
#include "engine/Object.h"

class UICurrencyStore : public Kettlemoor::DialogWindow<Kettlemoor::UICurrencyStoreAnimeShowEvent,
                                                        Kettlemoor::UICurrencyStoreAnimeHideEvent>,
                        public IEventHandler<Kettlemoor::SSP_RewardAdSuccessEvent> {
public:
    using ViewType = UICurrencyStorePanel;
    ~UICurrencyStore() override;

    void Awake(const WindowParams& paramList) override;
    void OnShow(const WindowParams& paramList) override;
    void OnDisable() override;

    void OnClickDiamond();
    void OnClickEnergy();
    void OnClickClose();

    using DialogWindow::OnNotify;
    // The using-declaration above keeps the base class's OnNotify overloads visible; declaring
    // this one alone would hide them by name.
    void OnNotify(Kettlemoor::SSP_RewardAdSuccessEvent& msg) override;

    UICurrencyStorePanel* MainPanel() const { return mMainPanel.Get(); }

private:
    void Grant(int rewardId, int popupMultiple);

    engine::Ref<UICurrencyStorePanel> mMainPanel;
};
