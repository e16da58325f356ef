#pragma once
// The overlay over the world map while the map tab is selected ("UIWorldMapPanel"): coin, diamond and
// energy counters along the top, the "+" buttons to the currency store, and the shop, wheel,
// online-reward and reward-box buttons. It slides in and out with the map under it.

#include "data/event/ResCoinChangeEvent.h"
#include "data/event/ResDiamondChangeEvent.h"
#include "engine/Object.h"
#include "framework/event/IEventHandler.h"
#include "meta/menu/MainMenuTabWindow.h"

class CurrencyLocalData;
class UIWorldMapPanel;

class UIWorldMap : public MainMenuTabWindow,
                   public IEventHandler<Kettlemoor::ResCoinChangeEvent>,
                   public IEventHandler<Kettlemoor::ResDiamondChangeEvent> {
public:
    ~UIWorldMap() override;

    void Awake(const WindowParams& paramList) override;
    void OnShow(const WindowParams& paramList) override;
    void OnDisable() override;
    void OnClose() override;

    void InitLocalize();
    /// Reads all three counters again.
    void RefreshTopUI();

    void OnNotify(Kettlemoor::ResCoinChangeEvent& msg) override;
    void OnNotify(Kettlemoor::ResDiamondChangeEvent& msg) override;

    /// Slides the overlay and the map's scrolling root together from showPos to toPos.x.
    Window* ShowOpenAnime(const engine::Vector3& showPos, const engine::Vector3& toPos) override;
    /// Slides both to closePos.x; callback runs when the overlay's slide ends.
    void ShowCloseAnime(const engine::Vector3& closePos, std::function<void()> callback) override;

    void OnClickAddDiamond();
    void OnClickAddEnergy();
    void OnClickShop();
    void OnClickGiftPack();
    void OnClickOnlineReward();
    void OnClickTurnTable();

    UIWorldMapPanel* MainPanel() const;

private:
    void Unlisten();
    void RemoveItemListeners();

    engine::Ref<UIWorldMapPanel> mMainPanel;
    CurrencyLocalData* mCurrencyLocalData = nullptr;
    bool mListening = false;
};
