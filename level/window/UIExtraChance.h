#pragma once
// The second-chance dialog ("UIExtraChancePanel", Window root). After a fired failure condition it
// offers a try-again revive; when the customers or the time ran out short of the goal, extra customers
// or extra time. The chance is a prop: used from stock (layout "show" 2), or bought or won by an
// advertisement (layout 1). A used chance continues the level in Extra or Revive when the window has
// closed; a decline sends it to the goal summary at once.

#include <optional>

#include "app/event/SSP_RewardAdSuccessEvent.h"
#include "app/event/UIExtraChanceAnimeHideEvent.h"
#include "app/event/UIExtraChanceAnimeShowEvent.h"
#include "app/view/UIExtraChancePanel.h"
#include "app/window/DialogWindow.h"
#include "data/tables/PropData.h"
#include "data/tables/ShopItemData.h"
#include "engine/Object.h"
#include "framework/event/IEventHandler.h"

class LevelResult;

class UIExtraChance
    : public Kettlemoor::DialogWindow<Kettlemoor::UIExtraChanceAnimeShowEvent, Kettlemoor::UIExtraChanceAnimeHideEvent>,
      public IEventHandler<Kettlemoor::SSP_RewardAdSuccessEvent> {
public:
    using ViewType = UIExtraChancePanel;
    /// The source of a buy for the prop purchase's analytics.
    static constexpr const char* kBuySource = "复活页面";

    /// The offer of a show.
    enum class Case { None, TryAgain, ExtraTime, ExtraCustomer };

    ~UIExtraChance() override;
    void Awake(const WindowParams& paramList) override;
    void OnShow(const WindowParams& paramList) override;
    /// Stops listening; after a used chance the level goes on in Extra or Revive (only while it waits).
    void OnDisable() override;

    void OnClickClose();
    void OnClickUseProp();
    void OnClickAd();
    void OnClickBuy();

    using DialogWindow::OnNotify;
    void OnNotify(Kettlemoor::SSP_RewardAdSuccessEvent& msg) override;

    UIExtraChancePanel* MainPanel() const { return mMainPanel.Get(); }
    Case CurCase() const { return mCase; }
    bool UsePropSuccess() const { return mUsePropSuccess; }

private:
    void StopListening();
    void UseOne();
    void UseSuccess();

    engine::Ref<UIExtraChancePanel> mMainPanel;
    LevelResult* mLevelResult = nullptr;
    Case mCase = Case::None;
    std::optional<PropData> mPropData;
    std::optional<ShopItemData> mShopItemData;
    bool mUsePropSuccess = false;
};
