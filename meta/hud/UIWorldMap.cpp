/*
 * Runs the overlay window of the world map: it wires the buttons, keeps the counters current and
 * slides the view together with the map. Awake finds the panel component that the later steps work
 * through; without it they skip their panel work. OnShow starts the listening and the live
 * counters and OnDisable stops both, while click listeners last from Awake to OnClose. Currency
 * events rewrite one counter each from the current save, and the buttons open their windows by
 * name.
 */
#include "meta/hud/UIWorldMap.h"

#include "app/ads/AdManager.h"
#include "app/analytics/ChannelEventData_ActivityCommonClick.h"
#include "app/economy/PlayerEnergyManager.h"
#include "app/localization/LocalizeStringHandler.h"
#include "app/ui/UIManager.h"
#include "app/view/UIWorldMapPanel.h"
#include "data/save/CurrencyLocalData.h"
#include "data/save/DataManager.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/event/EventManager.h"
#include "framework/ui/ConStrUI.h"
#include "meta/hud/UIAddResItem.h"
#include "meta/hud/UIEndlessRewardBoxItem.h"
#include "meta/hud/UIEnergyItem.h"
#include "meta/hud/UIOnlineRewardItem.h"
#include "meta/hud/UIShowResItem.h"
#include "meta/hud/UITurnTableItem.h"
#include "meta/map/WorldMapManager.h"

using namespace Kettlemoor;

namespace {

// Panels may lack a label, so a null handler is passed over.
void SetKey(LocalizeStringHandler* handler, const char* key) {
    if (handler) handler->Init(0)->SetText(key);
}

void OpenTop(const char* name) {
    if (UIManager* ui = UIManager::Current()) ui->OpenWindow(UIRootType::TopWindow, name, true);
}

/// The world map's scrolling root, which slides with the overlay; null without a map.
engine::Transform* MapRoot() {
    WorldMapManager* map = WorldMapManager::Instance();
    WorldMapController* controller = map ? map->MapController() : nullptr;
    return controller ? controller->TransRoot() : nullptr;
}

CurrencyLocalData* CurrentCurrency() {
    LocalData* data = DataManager::CurrentLocalData();
    return data ? data->CurrencyLocalDataAgent() : nullptr;
}

}  // namespace

// Covers a window destroyed without OnDisable: the event manager would otherwise keep a pointer to
// a dead handler. After a normal OnDisable the flag makes this do nothing.
UIWorldMap::~UIWorldMap() { Unlisten(); }

UIWorldMapPanel* UIWorldMap::MainPanel() const { return mMainPanel.Get(); }

// ---------------------------------------------------------------- window steps

void UIWorldMap::Awake(const WindowParams& paramList) {
    MainMenuTabWindow::Awake(paramList);
    if (!mMainPanel && ObjPanel) mMainPanel = ObjPanel->GetComponent<UIWorldMapPanel>();
    UIWorldMapPanel* panel = mMainPanel.Get();
    if (!panel) {
        engine::Log::Error("UIWorldMap: the view has no UIWorldMapPanel");
        return;
    }
    // A view taken again from the pool still holds the listeners of the window before.
    RemoveItemListeners();
    // The click handlers capture this as a plain pointer, so they must be off the buttons before
    // the window goes away; OnClose sees to that for the item buttons.
    if (UIAddResItem* diamond = panel->DiamondItem.Get()) diamond->RegisterBtn([this] { OnClickAddDiamond(); });
    if (UIAddResItem* energy = panel->EnergyItem.Get()) energy->RegisterBtn([this] { OnClickAddEnergy(); });
    AddButtonClickListener(panel->BtnShop.Get(), [this] { OnClickShop(); });
    if (UITurnTableItem* wheel = panel->TurnTableItem.Get()) wheel->RegisterBtn([this] { OnClickTurnTable(); });
    if (UIOnlineRewardItem* online = panel->OnlineRewardItem.Get())
        online->RegisterBtn([this] { OnClickOnlineReward(); });
    if (UIEndlessRewardBoxItem* box = panel->EndlessRewardBoxItem.Get())
        box->RegisterBtn([this] { OnClickGiftPack(); });
}

void UIWorldMap::OnShow(const WindowParams& paramList) {
    MainMenuTabWindow::OnShow(paramList);
    InitLocalize();
    // OnShow may come again without an OnDisable between. The flag keeps each event registered
    // once, so one currency change causes one refresh.
    if (!mListening) {
        EventManager::Instance()->AddListening<ResCoinChangeEvent>(this);
        EventManager::Instance()->AddListening<ResDiamondChangeEvent>(this);
        mListening = true;
    }
    if (UIWorldMapPanel* panel = mMainPanel.Get()) {
        // These are virtual calls: the energy counter starts following its manager here. Each Init
        // has its matching Close in OnDisable, without which the recovery count-down would go on
        // for a hidden counter.
        if (UIAddResItem* energy = panel->EnergyItem.Get()) energy->Init();
        if (UIAddResItem* diamond = panel->DiamondItem.Get()) diamond->Init();
    }
    // Fetched before RefreshTopUI, which falls back on this pointer when no current save can be
    // read.
    mCurrencyLocalData = CurrentCurrency();
    RefreshTopUI();
}

void UIWorldMap::OnDisable() {
    MainMenuTabWindow::OnDisable();
    if (UIWorldMapPanel* panel = mMainPanel.Get()) {
        if (UIAddResItem* energy = panel->EnergyItem.Get()) energy->Close();
        if (UIAddResItem* diamond = panel->DiamondItem.Get()) diamond->Close();
    }
    Unlisten();
}

void UIWorldMap::OnClose() {
    // Comes before the base class's close step, so the view no longer holds this window's item
    // listeners when that step runs.
    RemoveItemListeners();
    MainMenuTabWindow::OnClose();
}

// Safe to repeat: OnDisable and the destructor both call it, and the first call clears the flag.
// The manager is checked for null because the destructor may run when it no longer exists.
void UIWorldMap::Unlisten() {
    if (!mListening) return;
    if (EventManager* bus = EventManager::Instance()) {
        bus->RemoveListening<ResCoinChangeEvent>(this);
        bus->RemoveListening<ResDiamondChangeEvent>(this);
    }
    mListening = false;
}

// Clears every click listener on these buttons, not just those of this window, which is why Awake
// can use it on a pooled view before adding its own. Btn finds the button on first use, so this
// also works on items that have not woken yet.
void UIWorldMap::RemoveItemListeners() {
    UIWorldMapPanel* panel = mMainPanel.Get();
    if (!panel) return;
    if (UIAddResItem* diamond = panel->DiamondItem.Get()) diamond->RemoveBtnListeners();
    if (UIAddResItem* energy = panel->EnergyItem.Get()) energy->RemoveBtnListeners();
    if (UITurnTableItem* wheel = panel->TurnTableItem.Get())
        if (engine::Button* b = wheel->Btn()) b->onClick().RemoveAllListeners();
    if (UIOnlineRewardItem* online = panel->OnlineRewardItem.Get())
        if (engine::Button* b = online->Btn()) b->onClick().RemoveAllListeners();
    if (UIEndlessRewardBoxItem* box = panel->EndlessRewardBoxItem.Get())
        if (engine::Button* b = box->Btn()) b->onClick().RemoveAllListeners();
}

// ---------------------------------------------------------------- counters

void UIWorldMap::InitLocalize() {
    UIWorldMapPanel* panel = mMainPanel.Get();
    if (!panel) return;
    SetKey(panel->StrItemShop.Get(), "key_main1");
    SetKey(panel->StrTurnTableOpen.Get(), "key_main2");
    SetKey(panel->StrEndlessRewardBox.Get(), "key_main3");
    SetKey(panel->StrOnlineRewardOpen.Get(), "key_main2");
}

void UIWorldMap::RefreshTopUI() {
    UIWorldMapPanel* panel = mMainPanel.Get();
    if (!panel) return;
    // The record of this show; a save reloaded since (the debug panel) is followed.
    if (CurrencyLocalData* current = CurrentCurrency()) mCurrencyLocalData = current;
    // With no save loaded, coin and diamond keep their present text; the energy below is refreshed
    // regardless, as it comes from its own manager.
    if (CurrencyLocalData* currency = mCurrencyLocalData) {
        // The number goes through the counter's short form: 12345 coins give 12345 / 1000 = 12 and
        // read "12k".
        if (UIShowResItem* coin = panel->CoinItem.Get()) coin->RefreshResMsg(currency->Coin());
        if (UIAddResItem* diamond = panel->DiamondItem.Get()) diamond->RefreshResMsg(currency->Diamond());
    }
    // Passed as finished text, which picks the string overload and so bypasses the shortening:
    // 1200 energy reads "1200".
    if (UIAddResItem* energy = panel->EnergyItem.Get()) energy->RefreshResMsg(UIEnergyItem::EnergyText());
}

// The event serves as a signal and its content is not read. The amount comes from the current
// save, so the counter is right even if several changes were made before the event arrived.
void UIWorldMap::OnNotify(ResCoinChangeEvent&) {
    UIWorldMapPanel* panel = mMainPanel.Get();
    CurrencyLocalData* currency = CurrentCurrency();
    if (panel && currency)
        if (UIShowResItem* coin = panel->CoinItem.Get()) coin->RefreshResMsg(currency->Coin());
}

void UIWorldMap::OnNotify(ResDiamondChangeEvent&) {
    UIWorldMapPanel* panel = mMainPanel.Get();
    CurrencyLocalData* currency = CurrentCurrency();
    if (panel && currency)
        if (UIAddResItem* diamond = panel->DiamondItem.Get()) diamond->RefreshResMsg(currency->Diamond());
}

// ---------------------------------------------------------------- slides

Window* UIWorldMap::ShowOpenAnime(const engine::Vector3& showPos, const engine::Vector3& toPos) {
    engine::Transform* panel = TransPanel.Get();
    engine::Transform* map = MapRoot();
    for (engine::Transform* t : {panel, map}) {
        if (!t) continue;
        // A close slide may still be running on the same transform; left alive, it would pull x
        // against the new one.
        engine::Tween::KillByTarget(t);
        // The start position is set in full, but the tween moves x alone. With showPos (1080, 0,
        // 0) and toPos (0, 50, 0) the slide ends at (0, 0, 0), so y and z must already be right in
        // showPos.
        t->SetLocalPosition(showPos);
        engine::Tween::LocalMoveX(t, toPos.x, SlideSeconds).SetEase(engine::Ease::Linear);
    }
    return this;
}

void UIWorldMap::ShowCloseAnime(const engine::Vector3& closePos, std::function<void()> callback) {
    engine::Transform* panel = TransPanel.Get();
    // The map slides along but does not decide when closing is done; callback hangs on the
    // overlay's tween alone, so closing also completes without a map.
    if (engine::Transform* map = MapRoot()) {
        engine::Tween::KillByTarget(map);
        engine::Tween::LocalMoveX(map, closePos.x, SlideSeconds).SetEase(engine::Ease::Linear);
    }
    // With no panel there is no tween to wait for. The callback runs at once, since the caller
    // would otherwise wait for an end that never comes.
    if (!panel) {
        if (callback) callback();
        return;
    }
    engine::Tween::KillByTarget(panel);
    engine::Tween::LocalMoveX(panel, closePos.x, SlideSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}

// ---------------------------------------------------------------- buttons

void UIWorldMap::OnClickAddDiamond() { OpenTop(ConStrUI::CurrencyStorePanel); }

void UIWorldMap::OnClickAddEnergy() { OpenTop(ConStrUI::CurrencyStorePanel); }

void UIWorldMap::OnClickShop() {
    OpenTop(ConStrUI::ShopPanel);
    ChannelEventData_ActivityCommonClick click;
    click.SetActioniType("Shop");
    // The click is reported whether or not the shop window could be opened, and a missing ad
    // manager just drops the report.
    if (AdManager* ads = AdManager::Instance()) ads->SendEvent_ActivityCommonClick(&click);
}

void UIWorldMap::OnClickGiftPack() { OpenTop(ConStrUI::EndlessRewardBoxPanel); }

void UIWorldMap::OnClickOnlineReward() { OpenTop(ConStrUI::OnlineRewardPanel); }

void UIWorldMap::OnClickTurnTable() { OpenTop(ConStrUI::TurnTablePanel); }
