// The energy and prop purchase popups with the shipped templates and window manager, driven by taps
// through the event system and a scripted host: which buy button shows, paying, the rewarded
// advertisement, the close and purchase callbacks in order, the mask during animations, and the
// windows that have nothing to sell.
#include "app/event/SSP_RewardAdSuccessEvent.h"
#include "app/ui/UIManager.h"
#include "app/window/UIBuyEnergy.h"
#include "app/window/UIPropPurchase.h"
#include "engine/Template.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/app/EconomyFixture.h"
#include "tests/common/Pointer.h"

using engine::LogLevel;
using Kettlemoor::UIBuyEnergy;
using Kettlemoor::UIPropPurchase;
using namespace econtest;

namespace {

using Strings = std::vector<std::string>;

// Opens the two purchase popups by name through the real window manager and taps their buttons
// with injected pointer events. Results are read from the panels, the economy data, the host's
// calls and the journal, which lists the callbacks in the order they ran. A test has to call
// Settle after opening, because a mask swallows taps while the show animation plays, and again
// after paying or closing, because the callbacks wait for the hide animation to end. A rewarded
// advertisement needs one more frame before that, for the host's reply to arrive.
class PurchaseWindowTest : public EconomyFixture {
protected:
    PurchaseWindowTest() {
        // With this step, the 32 frames of Settle cover half a second.
        step = 1.0f / 64;  // short frames, so each animation spans several of them
        // The tables stay those of the economy fixture; templates and animations come from the game's assets.
        engine::Resources::SetRoot(KETTLEMOOR_ASSETS_DIR);
        engine::SortingLayers::Reset();
        // Taps are aimed in screen positions, so the screen size must be fixed before anything is
        // laid out.
        engine::Screen::SetResolution(1080, 1920);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        // The asset root must be set by now, since the template is looked up by this path.
        ui = engine::Instantiate(*engine::Resources::Load<engine::Template>("UI/UIManager"))->GetComponent<UIManager>();
        // The root type and name used here are the key for OpenWindow and FindWindow, so they must
        // match the strings used further down.
        ui->Register<UIBuyEnergy>(UIRootType::TopWindow, "UIBuyEnergyPanel");
        ui->Register<UIPropPurchase>(UIRootType::TopWindow, "UIPropPurchasePanel");
        Tick();
        Data().StageLocalDataManagerAgent()->SetLatestLevelId(100201);
    }

    /// Opens the window as an opener does: by name, checks its class, then sets both callbacks.
    template <class W>
    W* Open(const std::string& name, const WindowParams& params = {}, bool withCallbacks = true) {
        // The cast gives null if the name opens a window of another class, and then no callbacks
        // are set.
        W* window = dynamic_cast<W*>(ui->OpenWindow(UIRootType::TopWindow, name, true, params));
        // The callbacks are set once OpenWindow has returned, so a window that closes itself while
        // opening has none from this call yet.
        if (window && withCallbacks) {
            window->RegisterPanelCloseCallback([this] { journal.push_back("close"); });
            window->RegisterPurchaseCallback([this] { journal.push_back("purchase"); });
        }
        return window;
    }
    UIBuyEnergy* OpenEnergy(bool withCallbacks = true) {
        return Open<UIBuyEnergy>("UIBuyEnergyPanel", {}, withCallbacks);
    }
    UIPropPurchase* OpenProp(int shopId, const std::string& source) {
        // The order matters to the window: first the shop row's id, then the source text that ends
        // up in the analytics record.
        return Open<UIPropPurchase>("UIPropPurchasePanel", {shopId, source});
    }

    /// A finger down and up on the middle of the button's rectangle, then one frame.
    void Tap(engine::Component* button) {
        const engine::Vector2 centre = testkit::ScreenCentre(button);
        // Press and release fall in the same frame. Anything the tap sets off later needs further
        // ticks from the test.
        engine::EventSystem::InjectPointerDown(0, centre);
        engine::EventSystem::InjectPointerUp(0, centre);
        Tick();
    }
    /// Long enough for a show or hide animation to end.
    void Settle() { Tick(32); }
    // Reads the object's own flag, not its parents', so a button in a hidden panel can still count
    // as active. A null component counts as inactive.
    static bool Active(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Shown(const Window* window) { return window->ObjPanel && window->ObjPanel->activeSelf(); }
    void RewardedAdIsReady() {
        // Without this answer the window asks the host to load an advertisement instead of showing
        // one.
        host.SetBoolResult("isRewardLoaded", true);
        // Replies to each show request with the reward first and then the closing of the
        // advertisement.
        host.OnCall("showRewardAd", [this](const engine::HostArgs&) {
            host.SendMessage("GetReward");
            host.SendMessage("RewardClose");
        });
    }
    /// The placement of the last show request (only the Quaz channel passes it on; analytics keep the
    /// channel chosen at start).
    std::string TapAdAndGetPlacement(engine::Component* btnAd) {
        // The other channel is in force for this one tap and is put back straight afterwards,
        // before the host's reward is handled.
        buildConfig->ChannelType = ChannelEnum::Quaz;
        Tap(btnAd);
        buildConfig->ChannelType = ChannelEnum::Zov;
        const auto* call = host.LastCall("showRewardAd");
        // Text arguments are formatted with their quotes, which is why the expected placements
        // contain them.
        return call ? engine::FormatHostArgs(call->args) : "(not asked)";
    }

    UIManager* ui = nullptr;
    Strings journal;
};

// ---------------------------------------------------------------- the energy window

TEST_F(PurchaseWindowTest, TheEnergyOfferShowsOnlyItsCurrencysButtonWithThePrice) {
    UIBuyEnergy* window = OpenEnergy();
    ASSERT_NE(window, nullptr);
    UIBuyEnergyPanel* panel = window->MainPanel();
    ASSERT_NE(panel, nullptr);
    // No frame has run since opening, so the buttons, price and texts must be filled in during the
    // opening itself.
    EXPECT_TRUE(Active(panel->BtnBuy_Diamond.Get()));
    EXPECT_FALSE(Active(panel->BtnBuy_Coin.Get()));
    EXPECT_EQ(panel->TxtBtnDiamond->text(), "x20");
    EXPECT_TRUE(Active(panel->PropItemList[0].Get())) << "the energy picture (prop 3)";
    EXPECT_FALSE(Active(panel->PropItemList[1].Get()));
    EXPECT_EQ(panel->StrTitle->Key(), "key_playingbuy1");
    EXPECT_EQ(panel->StrInfo->Key(), "key_playingbuy2");
    EXPECT_EQ(panel->StrAdGet->Key(), "key_Task3");

    EXPECT_TRUE(panel->ObjMask->activeSelf()) << "covered while the show animation plays";
    Settle();
    EXPECT_FALSE(panel->ObjMask->activeSelf());
}

TEST_F(PurchaseWindowTest, PayingHidesTheWindowThenRunsTheCloseAndThePurchaseCallbacks) {
    UIBuyEnergy* window = OpenEnergy();
    Settle();
    // A known start: the offer adds 10, so any successful path must end at 14.
    EnergyRecord().SetEnergy(4);

    // A refused payment must not start the hide animation, otherwise the second tap on the same
    // button would hit the mask.
    Tap(window->MainPanel()->BtnBuy_Diamond.Get());  // no diamonds
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Tip: key_tips3"));
    EXPECT_TRUE(Shown(window));
    EXPECT_TRUE(journal.empty());

    Currency().SetDiamond(25);
    Tap(window->MainPanel()->BtnBuy_Diamond.Get());
    // Energy and price are settled at the tap, 4 + 10 = 14 and 25 - 20 = 5, while the callbacks
    // still wait for the window to be hidden.
    EXPECT_EQ(energy->Energy(), 14);
    EXPECT_EQ(Currency().Diamond(), 5);
    EXPECT_TRUE(window->MainPanel()->ObjMask->activeSelf()) << "covered while the hide animation plays";
    EXPECT_TRUE(journal.empty());
    Settle();
    EXPECT_FALSE(Shown(window));
    // The order is part of the contract: the opener hears of the closing before the purchase.
    EXPECT_EQ(journal, (Strings{"close", "purchase"}));
    EXPECT_EQ(ui->FindWindow(UIRootType::TopWindow, "UIBuyEnergyPanel"), window) << "hidden, kept registered";

    // The next showing starts without callbacks and without a purchase.
    UIBuyEnergy* again = OpenEnergy(false);
    // The same object is shown again, so anything left from the last showing would leak into this
    // one: the purchase flag must be reset and the old callbacks dropped.
    EXPECT_EQ(again, window);
    EXPECT_FALSE(window->IsPurchaseSuccess());
    Settle();
    Tap(window->MainPanel()->BtnClose.Get());
    Settle();
    EXPECT_FALSE(Shown(window));
    // Still the two entries of the first showing, though the window has now closed a second time.
    EXPECT_EQ(journal, (Strings{"close", "purchase"}));
}

TEST_F(PurchaseWindowTest, TheCloseButtonRunsOnlyTheCloseCallback) {
    UIBuyEnergy* window = OpenEnergy();
    Settle();
    Tap(window->MainPanel()->BtnClose.Get());
    EXPECT_TRUE(Shown(window)) << "the hide animation plays first";
    Settle();
    EXPECT_FALSE(Shown(window));
    // No "purchase" entry, since nothing was bought in this showing.
    EXPECT_EQ(journal, (Strings{"close"}));
}

TEST_F(PurchaseWindowTest, ATapDuringAnAnimationReachesNothing) {
    UIBuyEnergy* window = OpenEnergy();
    Tap(window->MainPanel()->BtnClose.Get());  // the show animation still plays
    Settle();
    // The early tap is dropped, not kept for later: the window is still open after the animation
    // has ended.
    EXPECT_TRUE(Shown(window));
    EXPECT_TRUE(journal.empty());
    // The same tap now works, so it was the mask that stopped the first one and not a wrong
    // position.
    Tap(window->MainPanel()->BtnClose.Get());
    Settle();
    EXPECT_EQ(journal, (Strings{"close"}));
}

TEST_F(PurchaseWindowTest, TheAdvertisementGivesTheEnergyForFree) {
    RewardedAdIsReady();
    UIBuyEnergy* window = OpenEnergy();
    Settle();
    EnergyRecord().SetEnergy(4);

    // A reward of another feature's advertisement changes nothing here.
    EventManager::Instance()
        ->TriggerEvent<Kettlemoor::SSP_RewardAdSuccessEvent>()
        ->Data(RewardAdEnum::UICurrencyStore_Energy)
        .Trigger();
    EXPECT_EQ(energy->Energy(), 4);
    EXPECT_TRUE(Shown(window));

    EXPECT_EQ(TapAdAndGetPlacement(window->MainPanel()->BtnAd.Get()), "\"ui_buyenergy_energy\"");
    // Without this frame the energy would still be 4: the tap only sends the request.
    Tick();  // the host's reward arrives
    // The same 10 as the paid offer, with no diamonds set up beforehand.
    EXPECT_EQ(energy->Energy(), 14);
    Settle();
    EXPECT_FALSE(Shown(window));
    EXPECT_EQ(journal, (Strings{"close", "purchase"}));
    EXPECT_TRUE(PropsChangePayloads().empty()) << "the energy window reports nothing";
}

TEST_F(PurchaseWindowTest, WithoutALoadedAdvertisementTheWindowStaysOpen) {
    UIBuyEnergy* window = OpenEnergy();
    Settle();
    // RewardedAdIsReady was not called, so the tap leads to a tip and a single load request, and
    // the window stays usable.
    Tap(window->MainPanel()->BtnAd.Get());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Tip: key_tips1"));
    EXPECT_EQ(host.CallCount("loadRewardAd"), 1u);
    EXPECT_EQ(host.CallCount("showRewardAd"), 0u);
    Settle();
    EXPECT_TRUE(Shown(window));
    EXPECT_TRUE(journal.empty());
}

// ---------------------------------------------------------------- the prop window

TEST_F(PurchaseWindowTest, ThePropWindowSellsTheOpenersRowAndReportsWithItsSource) {
    UIPropPurchase* window = OpenProp(3, "关卡道具");  // 2 × prop 12 for 300 coins
    ASSERT_NE(window, nullptr);
    UIPropPurchasePanel* panel = window->MainPanel();
    EXPECT_TRUE(Active(panel->BtnBuy_Coin.Get()));
    EXPECT_FALSE(Active(panel->BtnBuy_Diamond.Get()));
    EXPECT_EQ(panel->TxtBtnCoin->text(), "x300");
    // Checks the whole list, so the wrong picture left on fails as surely as the right one left
    // off.
    for (const auto& item : panel->PropItemList) EXPECT_EQ(Active(item.Get()), item->PropId == 12) << item->PropId;
    EXPECT_EQ(panel->StrMsg->Key(), "key_playingbuy2");
    EXPECT_EQ(panel->StrAdGet->Key(), "key_proppurchase_get");
    Settle();

    Currency().SetCoin(300);
    Tap(panel->BtnBuy_Coin.Get());
    Settle();
    EXPECT_EQ(Stock(12), 2);
    EXPECT_EQ(journal, (Strings{"close", "purchase"}));
    // One record for the row's two pieces. The level is -1 because no running level source is set
    // in this test.
    EXPECT_EQ(PropsChangePayloads(),
              (Strings{R"({"change_type":1,"type":"extra_time","num":2,"source":"关卡道具/金币购买","level":-1})"}));
}

TEST_F(PurchaseWindowTest, ThePropWindowsAdvertisementReportsThenAddsTheProps) {
    RewardedAdIsReady();
    UIPropPurchase* window = OpenProp(2, "复活页面");  // prop 11
    Settle();
    EXPECT_EQ(TapAdAndGetPlacement(window->MainPanel()->BtnAd.Get()), "\"ui_proppurchase_getprop\"");
    Tick();
    Settle();
    // The initial piece plus one from row 2, without its price of 15 diamonds being paid.
    EXPECT_EQ(Stock(11), 2);
    EXPECT_EQ(journal, (Strings{"close", "purchase"}));
    // Unlike a purchase, the advertisement reports the latest level, 100201, and its own suffix
    // after the opener's source.
    EXPECT_EQ(
        PropsChangePayloads(),
        (Strings{
            R"({"change_type":1,"type":"extra_customers","num":1,"source":"复活页面/看广告获取","level":100201})"}));
}

TEST_F(PurchaseWindowTest, AWindowWithNothingToSellClosesAtOnce) {
    // Opened without parameters. The window object is still returned, but its panel is already
    // hidden, with no frame in between.
    UIPropPurchase* prop = Open<UIPropPurchase>("UIPropPurchasePanel");
    ASSERT_NE(prop, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "没有获取道具信息！"));
    EXPECT_FALSE(Shown(prop));
    // The parameters are present this time, but 77 is not a row of the shop table, so a different
    // error is expected.
    Open<UIPropPurchase>("UIPropPurchasePanel", {77, std::string("x")});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "没有获取商品信息：77"));
    EXPECT_FALSE(Shown(prop));
    // Gives a late callback the chance to show up before the journal is checked.
    Tick(8);
    EXPECT_TRUE(journal.empty()) << "nothing was shown, so nothing reports back";

    // A later showing with a row works as usual.
    OpenProp(2, "复活页面");
    EXPECT_TRUE(Shown(prop));
    Settle();
    Tap(prop->MainPanel()->BtnClose.Get());
    Settle();
    // One entry, although callbacks were set in all three openings: those of the two failed ones
    // have not piled up.
    EXPECT_EQ(journal, (Strings{"close"}));

    // The configuration is shared and handed out as const, so the change below reaches the window
    // and has to be undone.
    auto* config = const_cast<GlobalConfig*>(Kettlemoor::CommonFormManager::GlobalConfigAgent());
    const int offer = config->BuyEnergy_PropId;
    config->BuyEnergy_PropId = 77;
    UIBuyEnergy* energyWindow = OpenEnergy();
    // Put back before the checks, so a failing one cannot leave the bad id behind. The window has
    // read the id during opening, as the logged 77 shows.
    config->BuyEnergy_PropId = offer;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "没有获取到道具数据：77"));
    EXPECT_FALSE(Shown(energyWindow));
}

}  // namespace
