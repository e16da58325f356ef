// The item shop and the currency store: rows built a few per frame, the buy dialog's quantity and
// purchases of every kind (paid in full or not at all), and advertisements for diamonds and energy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/economy/PlayerEnergyManager.h"
#include "meta/shop/PurchaseItem.h"
#include "meta/shop/ShopItem.h"
#include "meta/shop/UICurrencyStore.h"
#include "meta/shop/UIShop.h"
#include "tests/meta/online/RewardsFixture.h"

using namespace rewardstest;
using Kettlemoor::PlayerEnergyManager;

namespace {

// Drives the real shop and currency store windows through their buttons and checks what comes out:
// currencies, stock, energy, logged tips and popup openings. Frames are advanced by hand, so rows,
// clips and advertisement results arrive only when a test lets time pass. A typical shop test
// opens the window, fills the purse with Hold and buys through Buy, which works the one dialog
// shared by the rows. The store tests click an advertisement button instead and compare the
// balance before and after.
class UIShopTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        PlayerEnergyManager::Instance()->Init();
    }
    UIShop* OpenShop() {
        UIShop* shop = Open<UIShop>("UIShopPanel");
        // The first batch comes with the opening and the last row three frames later, so four
        // frames leave the list complete.
        frames.Frames(4);
        return shop;
    }
    std::vector<int> Built(UIShop* shop) {
        std::vector<int> ids;
        for (ShopItem* item : shop->Items()) ids.push_back(item->Row()->Id);
        return ids;
    }
    ShopItem* Row(UIShop* shop, int id) {
        for (ShopItem* item : shop->Items())
            if (item->Row()->Id == id) return item;
        return nullptr;
    }
    // The dialog hangs on the main panel and exists while hidden, so it can be fetched before a
    // row has been clicked.
    PurchaseItem* Dialog(UIShop* shop) { return shop->MainPanel()->PurchaseItemAgent.Get(); }
    /// Opens the dialog on the row, sets the quantity and presses buy.
    bool Buy(UIShop* shop, int id, int count) {
        // Works through the row's own button, which opens the dialog at quantity 1, so a count of
        // 3 takes two presses of add. The result comes straight from OnClickBuy, which tells a
        // paid purchase from a refused one.
        ShopItem* row = Row(shop, id);
        EXPECT_NE(row, nullptr) << id;
        // EXPECT_NE records the failure and carries on, so a null row has to be stopped here
        // before it is used.
        if (!row) return false;
        row->BtnBuy->onClick().Invoke();
        PurchaseItem* dialog = Dialog(shop);
        for (int i = 1; i < count; ++i) dialog->OnClickAdd();
        return dialog->OnClickBuy();
    }
    // Sets both currencies together: a zero empties that purse, and later sums need no starting
    // balance.
    void Hold(int coins, int diamonds) {
        Data().CurrencyLocalDataAgent()->SetCoin(coins);
        Data().CurrencyLocalDataAgent()->SetDiamond(diamonds);
    }
    int Energy() { return PlayerEnergyManager::Instance()->Energy(); }
};

TEST_F(UIShopTest, TheMarkedRowsBuildThreeTableRowsAFrame) {
    UIShop* shop = Open<UIShop>("UIShopPanel");
    EXPECT_EQ(Built(shop), (std::vector<int>{1, 2, 3}));
    frames.Frames(1);
    // A batch counts table rows, and rows not marked for the shop use up places in it. That is why
    // the steps add 3, 1, 2 and 3 shop rows.
    EXPECT_EQ(Built(shop), (std::vector<int>{1, 2, 3, 4}));
    frames.Frames(1);
    EXPECT_EQ(Built(shop), (std::vector<int>{1, 2, 3, 4, 14, 15}));
    frames.Frames(1);
    EXPECT_EQ(Built(shop), (std::vector<int>{1, 2, 3, 4, 14, 15, 16, 17, 21}));
    frames.Frames(3);
    // Extra frames after the last batch must add nothing.
    EXPECT_EQ(Built(shop).size(), 9u);
    EXPECT_EQ(Row(shop, 2)->TxtItemCount->text(), "500");
    EXPECT_EQ(Row(shop, 2)->TxtCost->text(), "50");
    EXPECT_TRUE(Row(shop, 2)->ObjDiamondIcon->activeSelf());
    EXPECT_FALSE(Row(shop, 2)->ObjCoinIcon->activeSelf());
    EXPECT_EQ(Row(shop, 14)->TxtItemCount->text(), "1");
    EXPECT_FALSE(Row(shop, 4)->TxtItemCount->gameObject()->activeSelf()) << "infinite energy shows no count";
    EXPECT_FALSE(Dialog(shop)->gameObject()->activeSelf());

    // Shown again: the same rows, refreshed, not built twice.
    Hide("UIShopPanel");
    manager->OpenWindow(UIRootType::TopWindow, "UIShopPanel", true);
    frames.Frames(4);
    EXPECT_EQ(Built(shop).size(), 9u);
}

TEST_F(UIShopTest, TheQuantityStaysWithinOneAndNinetyNine) {
    UIShop* shop = OpenShop();
    Row(shop, 2)->BtnBuy->onClick().Invoke();
    PurchaseItem* dialog = Dialog(shop);
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    // From 1, the first 98 presses reach 99 and the other 22 must be ignored. The cost follows the
    // capped quantity: 99 x 50 = 4950.
    for (int i = 0; i < 120; ++i) dialog->BtnAdd->onClick().Invoke();
    EXPECT_EQ(dialog->BuyCount(), 99);
    EXPECT_EQ(dialog->TxtCost->text(), "4950");
    for (int i = 0; i < 120; ++i) dialog->BtnReduce->onClick().Invoke();
    EXPECT_EQ(dialog->BuyCount(), 1);
    EXPECT_EQ(dialog->TxtBuyCount->text(), "1");

    // Closed and opened again, on another row: it starts at 1 and closes again after its clip.
    for (int round = 0; round < 2; ++round) {
        // Round 0 closes the dialog left on row 2, round 1 the one reopened on row 14, so a close
        // that works only once would fail the second round.
        dialog->BtnClose->onClick().Invoke();
        frames.Seconds(0.5);
        EXPECT_FALSE(dialog->gameObject()->activeSelf()) << "round " << round;
        Row(shop, 14)->BtnBuy->onClick().Invoke();
        frames.Seconds(0.5);
        EXPECT_TRUE(dialog->gameObject()->activeSelf());
        EXPECT_EQ(dialog->BuyCount(), 1);
        EXPECT_EQ(dialog->TxtCost->text(), "300");
        EXPECT_TRUE(dialog->ObjCoinIcon->activeSelf());
    }
}

TEST_F(UIShopTest, APurchaseIsPaidInFullOrNotAtAll) {
    UIShop* shop = OpenShop();
    // Three of row 2 cost 3 x 50 = 150, so 149 is one diamond short.
    Hold(0, 149);
    EXPECT_FALSE(Buy(shop, 2, 3));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Tip: key_tips3"));
    EXPECT_EQ(Diamonds(), 149);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(Dialog(shop)->gameObject()->activeSelf()) << "the dialog stays open";

    Hold(0, 150);
    // The dialog is still open at quantity 3 from the refusal. The row's button must put it back
    // to 1, or two more presses would ask for 5 x 50 = 250 and the purchase would fail.
    EXPECT_TRUE(Buy(shop, 2, 3));
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Coins(), 1500);
    frames.Seconds(0.5);
    EXPECT_FALSE(Dialog(shop)->gameObject()->activeSelf()) << "closed after its hide clip";

    // Row 14 is priced in coins at 300. Being one short gives a different tip from the one for
    // missing diamonds.
    Hold(299, 0);
    const int cookers = Stock(14);
    EXPECT_FALSE(Buy(shop, 14, 1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Tip: key_upgrade5"));
    EXPECT_EQ(Coins(), 299);
    EXPECT_EQ(Stock(14), cookers);
}

TEST_F(UIShopTest, EveryKindOfRowGrantsWhatItSells) {
    UIShop* shop = OpenShop();
    Hold(0, 1000);
    const int energy = Energy();
    EXPECT_TRUE(Buy(shop, 1, 2));
    EXPECT_EQ(Energy(), energy + 60) << "5 energy x 6 x 2";

    EXPECT_TRUE(Buy(shop, 4, 2));
    // Two of row 1 cost 40 and two of row 4 cost 120, which leaves 840.
    EXPECT_EQ(Diamonds(), 1000 - 40 - 120);
    EXPECT_TRUE(PlayerEnergyManager::Instance()->IsInfiniteEnergy());
    // Two units add up, 1800 each. The tolerance of 1 allows for time passing between the purchase
    // and the reading.
    EXPECT_NEAR(PlayerEnergyManager::Instance()->GetInfiniteEnergyRemainTime(), 3600, 1);

    // Row 21 is a bundle: 30 diamonds buy 100 coins and one each of props 14 and 17. Hold has
    // zeroed the coins, so the 100 is the whole grant.
    Hold(0, 30);
    const int cookers = Stock(14), cakes = Stock(17);
    host.ClearCalls();
    EXPECT_TRUE(Buy(shop, 21, 1));
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Stock(14), cookers + 1);
    EXPECT_EQ(Stock(17), cakes + 1);

    Hold(300, 0);
    const int doubles = Stock(15);
    // Taken just before the purchase, so the check below counts only what row 15 adds.
    const size_t records = Calls("RecordBrevantonEvent");
    EXPECT_TRUE(Buy(shop, 15, 1));
    EXPECT_EQ(Stock(15), doubles + 1);
    EXPECT_EQ(Calls("RecordBrevantonEvent"), records + 1) << "one props-change record";
    EXPECT_EQ(Coins(), 0);
}

TEST_F(UIShopTest, AnOutOfRangePurchaseIsRefusedAndARowWithoutAGrantIsNotOffered) {
    // One unit at 2000000000 fits a 32-bit int, whose top is 2147483647, but two make 4000000000.
    // Wrapped round, that would be -294967296, a price any balance could meet.
    Override("Settings/Common/Json/FormShop.json", R"({"DataList": [
        {"Id": 1, "Note": "coin", "PropId": 2, "Path": "shop_coins_small", "Count": 500, "CurrencyType": 1,
         "Price": 2000000000, "ShowInShop": true},
        {"Id": 2, "Note": "gate", "PropId": 31, "Path": "shop_cake", "Count": 1, "CurrencyType": 0,
         "Price": 10, "ShowInShop": true}]})");
    Override("Settings/Common/Json/FormProp.json", std::string(R"({"DataList": [
        {"Id": 2, "Note": "coin", "Name": "key_prop_coin", "PropType": 1, "Value": "1"},
        {"Id": 3, "Note": "energy", "Name": "key_prop_energy", "PropType": 2, "Value": "5"},
        {"Id": 31, "Note": "gate", "Name": "key_prop_coin", "PropType": 6, "Value": "1"}]})"));
    // Init runs after both overrides and before the shop opens, so the rows come from the replaced
    // tables.
    Kettlemoor::CommonFormManager::Init();
    UIShop* shop = OpenShop();
    // Row 2 is marked for the shop, but its prop, of type 6, has nothing to grant, so it is logged
    // and left out.
    EXPECT_EQ(Built(shop), std::vector<int>{1});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "商店道具没有可发放的奖励，商品 Id：2"));
    // Enough for one unit, so the refusal below comes from the total for two and must leave both
    // purses as they were.
    Hold(0, 2000000000);
    EXPECT_FALSE(Buy(shop, 1, 2));
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "商品价格或数量超出范围，Id：1"));
    EXPECT_EQ(Diamonds(), 2000000000);
    EXPECT_EQ(Coins(), 0);
}

// Starts like the shop tests, with the energy manager initialised after the base fixture, because
// one of the store's advertisements pays in energy.
class UICurrencyStoreTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        PlayerEnergyManager::Instance()->Init();
    }
};

TEST_F(UICurrencyStoreTest, AnAdvertisementGivesDiamondsOrEnergyAfterTheStoreHides) {
    UICurrencyStore* store = Open<UICurrencyStore>("UICurrencyStorePanel");
    ASSERT_NE(store, nullptr);
    frames.Seconds(0.5);
    const int diamonds = Diamonds();
    store->MainPanel()->BtnDiamond->onClick().Invoke();
    // The reward is paid as soon as the advertisement reports back, while the popup comes only
    // after the hide clip.
    frames.Frames(1);
    EXPECT_EQ(Diamonds(), diamonds + 20);
    EXPECT_TRUE(PopupOpens().empty()) << "the popup waits for the store's hide";
    frames.Seconds(0.5);
    ASSERT_EQ(PopupOpens().size(), 1u);
    EXPECT_EQ(PopupOpens()[0].rewardIds, std::vector<int>{6});
    EXPECT_EQ(PopupOpens()[0].multiple, 1);
    EXPECT_FALSE(store->ObjPanel->activeSelf());

    // Reopened: one listener, so one grant per advertisement.
    ClosePopup();
    manager->OpenWindow(UIRootType::TopWindow, "UICurrencyStorePanel", true);
    frames.Seconds(0.5);
    const int energy = Kettlemoor::PlayerEnergyManager::Instance()->Energy();
    store->MainPanel()->BtnEnergy->onClick().Invoke();
    frames.Seconds(0.5);
    // A second listener left over from the first opening would make this 10 instead of 5.
    EXPECT_EQ(Kettlemoor::PlayerEnergyManager::Instance()->Energy(), energy + 5);
    // The list of openings keeps the first popup, so the new one is at index 1.
    ASSERT_EQ(PopupOpens().size(), 2u);
    EXPECT_EQ(PopupOpens()[1].rewardIds, std::vector<int>{8});
    EXPECT_EQ(PopupOpens()[1].multiple, 5);

    // Hidden: an advertisement result for the store grants nothing.
    const int before = Diamonds();
    // The event is raised by hand while the store is hidden. Its type has to be set before Trigger
    // sends it.
    auto late = EventManager::Instance()->TriggerEvent<Kettlemoor::SSP_RewardAdSuccessEvent>();
    late->RewardType = RewardAdEnum::UICurrencyStore_Diamond;
    late->Trigger();
    EXPECT_EQ(Diamonds(), before);
}

TEST_F(UICurrencyStoreTest, NoFillOrASkippedAdvertisementGrantsNothing) {
    UICurrencyStore* store = Open<UICurrencyStore>("UICurrencyStorePanel");
    frames.Seconds(0.5);
    const int diamonds = Diamonds();
    // Two failures in a row, first no advertisement to show, then one shown but skipped. The
    // single comparison at the end covers both.
    SetAds(AdFill::NoFill, AdReward::Grant);
    store->MainPanel()->BtnDiamond->onClick().Invoke();
    frames.Frames(2);
    SetAds(AdFill::Fill, AdReward::Skip);
    store->MainPanel()->BtnDiamond->onClick().Invoke();
    frames.Frames(2);
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_TRUE(PopupOpens().empty());
}

}  // namespace
