// The cake button in a running level with real customers at the bar: using a cake fills the waiting
// customers' patience and grays the button until the effect ends, a level without a cake pauses for the
// purchase, a cake bought there is used at once, and a click outside the running states or with a broken
// prop row changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/economy/PropManager.h"
#include "app/window/UIPropPurchase.h"
#include "data/save/CurrencyLocalData.h"
#include "data/save/LocalData.h"
#include "data/save/PropLocalData.h"
#include "engine/host/HostBridge.h"
#include "engine/ui/Button.h"
#include "level/hud/UICakeItem.h"
#include "level/overlay/UIFullPatientEffect.h"
#include "level/window/UIGame.h"
#include "tests/level/customer/CustomerFlowFixture.h"

namespace leveltest {
namespace {

// The prop row behind the button. The stock, the item offered for purchase and the row edited by
// BrokenCakeTest all go by this id.
constexpr int kCake = 17;

class CakeTest : public CustomerFlowFixture {
protected:
    void SetUp() override {
        CustomerFlowFixture::SetUp();
        frames.SetStep(kTick);
    }
    /// The cake level running with one seat and a customer of row 1 ordering at the bar.
    void RunWithACustomer() {
        EnterRunningLevel(1, 100501);
        ASSERT_NE(Cake(), nullptr);
        guest = ComeAndOrder(1);
        ASSERT_NE(guest, nullptr);
        // Eight frames cost the guest some patience. A full guest would leave the cake nothing to
        // fill, and the click would then use nothing.
        frames.Frames(8);
        ASSERT_LT(guest->CurPatience, static_cast<float>(guest->PatienceMax())) << "it has waited a little";
    }
    // Looked up anew on each call and null while the game window or its main panel is absent.
    static UICakeItem* Cake() {
        auto* game = dynamic_cast<UIGame*>(UIManager::Current()->FindWindow(UIRootType::Window, "UIGamePanel"));
        return game && game->MainPanel() ? game->MainPanel()->CakeItem.Get() : nullptr;
    }
    static PropLocalData* Stock() { return Kettlemoor::PropManager::Instance()->GetPropLocalData(kCake); }
    // Null if the window cannot be found. A window that is found may still be closed, so callers
    // also look at IsActive.
    static Kettlemoor::UIPropPurchase* Purchase() {
        return dynamic_cast<Kettlemoor::UIPropPurchase*>(
            UIManager::Current()->FindWindow(UIRootType::TopWindow, "UIPropPurchasePanel"));
    }
    // Gray and Normal each require both icons and the click state to agree. They are not
    // opposites: a half-changed button is neither, so tests ask for the one they expect.
    static bool Gray() {
        UICakeItem* cake = Cake();
        return cake->ObjGrayIcon->activeSelf() && !cake->ObjNormalIcon->activeSelf() && !cake->BtnCake->interactable();
    }
    static bool Normal() {
        UICakeItem* cake = Cake();
        return !cake->ObjGrayIcon->activeSelf() && cake->ObjNormalIcon->activeSelf() && cake->BtnCake->interactable();
    }
    // The comparison is exact on purpose: losing patience for even one frame makes it false.
    bool Full() const { return guest->CurPatience == static_cast<float>(guest->PatienceMax()); }
    /// The "props_change" records the host received.
    std::vector<std::string> PropsChanges() const {
        // Records keep the order in which the host got them, so the last entry is the newest.
        std::vector<std::string> out;
        for (const auto& call : host.calls()) {
            if (call.method != "RecordBrevantonEvent") continue;
            const std::string args = engine::FormatHostArgs(call.args);
            if (args.find("\"props_change\"") != std::string::npos) out.push_back(args);
        }
        return out;
    }
    /// Every waiting customer full and the button gray, as a used cake leaves it.
    void ExpectUsed(int stockLeft) {
        EXPECT_EQ(Stock()->RemainCount(), stockLeft);
        EXPECT_TRUE(Full());
        EXPECT_TRUE(guest->mUseFullPatienceProp);
        EXPECT_TRUE(Gray());
        EXPECT_EQ(Cake()->TxtCakeCount->text(), std::to_string(stockLeft));
        const std::vector<std::string> changes = PropsChanges();
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_NE(changes[0].find("游戏局内/使用蛋糕道具"), std::string::npos) << changes[0];
    }

    std::shared_ptr<Customer> guest;
};

TEST_F(CakeTest, ACakeFillsTheWaitingCustomerAndGraysTheButtonUntilTheEffectEnds) {
    RunWithACustomer();
    Stock()->SetRemainCount(2);
    // The stock was written directly to the save, so the button is redrawn by hand before its look
    // is checked.
    Cake()->RefreshUI();
    ASSERT_TRUE(Normal());
    Cake()->BtnCake->onClick().Invoke();
    ExpectUsed(1);
    EXPECT_FLOAT_EQ(Controller()->GetCustomerManager()->FullPatienceTime(), 8.0f) << "the prop's value";

    // Calling the handler directly bypasses the gray button, which shows that the handler itself
    // refuses a second cake while the first one works.
    Cake()->OnClickUseCake();
    EXPECT_EQ(Stock()->RemainCount(), 1) << "a second cake while the first works is not used";

    // The cake flies to the customer and a glow stays on it.
    frames.Seconds(0.5);
    EXPECT_NE(guest->mUIFullPatientEffect.Get(), nullptr);
    EXPECT_TRUE(Full()) << "no patience is lost while the cake works";

    // 0.5 + 7.3 = 7.8 s is just short of the effect's 8 s, so the button must still be gray. The
    // frames that follow catch the moment it ends.
    frames.Seconds(7.3);
    EXPECT_TRUE(Gray());
    ASSERT_TRUE(FramesUntil([] { return Normal(); }, 64));
    EXPECT_EQ(Controller()->GetCustomerManager()->FullPatienceTime(), 0.0f);
}

// The click looks for someone who has lost patience before it spends anything, so stock, button,
// guest and host records all stay as they were.
TEST_F(CakeTest, WithEveryoneFullNothingIsUsed) {
    RunWithACustomer();
    Stock()->SetRemainCount(2);
    guest->CurPatience = static_cast<float>(guest->PatienceMax());
    Controller()->GetCustomerManager()->PauseAI();  // it stays full
    Cake()->OnClickUseCake();
    EXPECT_EQ(Stock()->RemainCount(), 2);
    EXPECT_TRUE(Normal());
    EXPECT_TRUE(PropsChanges().empty());
    EXPECT_FALSE(guest->mUseFullPatienceProp);
}

TEST_F(CakeTest, ACakeBoughtForTheEmptyButtonResumesTheLevelAndIsUsedAtOnce) {
    RunWithACustomer();
    Stock()->SetRemainCount(0);
    Cake()->RefreshUI();
    EXPECT_TRUE(Cake()->ObjAdd->activeSelf());
    Cake()->OnClickUseCake();
    EXPECT_TRUE(Level()->IsPauseGame());
    Kettlemoor::UIPropPurchase* purchase = Purchase();
    ASSERT_NE(purchase, nullptr);
    ASSERT_TRUE(purchase->IsActive);
    ASSERT_NE(purchase->ShopItem(), nullptr);
    EXPECT_EQ(purchase->ShopItem()->Id, kCake);
    EXPECT_EQ(purchase->Source(), "局内蛋糕按钮");
    EXPECT_FALSE(Full()) << "nothing is used before buying";

    // Enough diamonds for the price, so the purchase goes through without a detour.
    DataManager::CurrentLocalData()->CurrencyLocalDataAgent()->SetDiamond(100000);
    const int bought = purchase->ShopItem()->Count;
    purchase->OnClickBuy();
    ASSERT_TRUE(FramesUntil([] { return !LevelManager::Instance()->IsPauseGame(); }, 120));
    ASSERT_TRUE(FramesUntil([&] { return Full(); }, 4));
    // The stock was 0, the purchase adds the bought count and the automatic use takes one: 0 +
    // bought - 1. The add mark returns only if that leaves nothing, which is the case for a pack
    // of one.
    EXPECT_EQ(Stock()->RemainCount(), bought - 1);
    EXPECT_TRUE(Gray());
    EXPECT_EQ(Cake()->ObjAdd->activeSelf(), bought == 1) << "the stock left shows";
    const std::vector<std::string> changes = PropsChanges();
    ASSERT_FALSE(changes.empty());
    // Only the newest record is checked, because the purchase may have written one of its own
    // before the use.
    EXPECT_NE(changes.back().find("游戏局内/使用蛋糕道具"), std::string::npos) << changes.back();
}

TEST_F(CakeTest, OutsideTheRunningStatesAClickChangesNothing) {
    RunWithACustomer();
    Level()->ChangeLevelState(LevelFsmState::CheckExtra);
    const bool paused = Level()->IsPauseGame();
    ASSERT_TRUE(Controller()->GetCustomerManager()->IsTimelinePaused());
    // Stock 2 would normally use a cake and stock 0 would open the purchase, so the two rounds
    // cover both paths of the click.
    for (int stock : {2, 0}) {
        SCOPED_TRACE(stock);
        Stock()->SetRemainCount(stock);
        Cake()->OnClickUseCake();
        EXPECT_EQ(Stock()->RemainCount(), stock);
        EXPECT_FALSE(Full());
        EXPECT_FALSE(guest->mUseFullPatienceProp);
        EXPECT_EQ(Level()->IsPauseGame(), paused);
        EXPECT_TRUE(Controller()->GetCustomerManager()->IsTimelinePaused()) << "the level stays paused";
        Kettlemoor::UIPropPurchase* purchase = Purchase();
        // The window may be absent or present but closed; both mean that no purchase was offered.
        EXPECT_TRUE(!purchase || !purchase->IsActive);
    }
    EXPECT_TRUE(PropsChanges().empty());
}

class BrokenCakeTest : public CakeTest {
protected:
    // The table is edited after the base setup and before RunWithACustomer enters the level, so
    // the level works with the broken row. "8s" begins with a digit: a parser that stops at the
    // first other character would read 8, so the whole text has to be checked.
    void SetUp() override {
        CakeTest::SetUp();
        const std::filesystem::path table = root / "Settings/Common/Json/FormProp.json";
        nlohmann::json props = nlohmann::json::parse(std::ifstream(table));
        for (auto& prop : props["DataList"])
            if (prop["Id"] == kCake) prop["Value"] = "8s";
        std::ofstream(table) << props.dump();
    }
};

TEST_F(BrokenCakeTest, ACakeWhoseValueIsNoNumberIsLoggedAndNotUsed) {
    RunWithACustomer();
    Stock()->SetRemainCount(2);
    Cake()->OnClickUseCake();
    // One click gives one log line, and the value is judged before anything is spent: the stock
    // stays at 2 and the guest is left unfilled and unmarked.
    EXPECT_EQ(ErrorLines("道具 Value 不是整数，道具 Id：17，Value：8s"), 1);
    EXPECT_EQ(Stock()->RemainCount(), 2);
    EXPECT_FALSE(Full());
    EXPECT_FALSE(guest->mUseFullPatienceProp);
    EXPECT_TRUE(Normal());
    EXPECT_TRUE(PropsChanges().empty());
}

}  // namespace
}  // namespace leveltest
