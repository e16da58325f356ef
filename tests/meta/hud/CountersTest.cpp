// The map overlay's counters: the short number form, the energy counter that never shortens and counts
// infinite energy down, re-reading at every show, and the buttons that open the feature windows.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <variant>

#include "app/event/ResEnergyChangeEvent.h"
#include "data/save/CurrencyLocalData.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/event/EventManager.h"
#include "meta/hud/UIAddResItem.h"
#include "meta/hud/UIEndlessRewardBoxItem.h"
#include "meta/hud/UIEnergyItem.h"
#include "meta/hud/UIOnlineRewardItem.h"
#include "meta/hud/UIShowResItem.h"
#include "meta/hud/UITurnTableItem.h"
#include "tests/meta/hud/HudFixture.h"

using namespace hudtest;
using Kettlemoor::PlayerEnergyManager;

namespace {

class CountersTest : public HudFixture {
protected:
    std::string Coin() { return TextOf(Panel().CoinItem->TxtResMsg); }
    std::string Diamond() { return TextOf(Panel().DiamondItem->TxtResMsg); }
    std::string Energy() { return TextOf(Panel().EnergyItem->TxtResMsg); }
    CurrencyLocalData& Currency() { return *Data().CurrencyLocalDataAgent(); }
    static void RaiseEnergyChange() {
        EventManager::Instance()->TriggerEvent<Kettlemoor::ResEnergyChangeEvent>()->Data().Trigger();
    }
};

TEST_F(CountersTest, NumbersFromTenThousandShowWholeThousandsBelowThatTenths) {
    struct Case {
        int res;
        const char* shown;
    };
    // 1000 itself stays whole; above it the tenths are rounded, so 1049 gives 1.0k, 1050 gives
    // 1.1k and 9999 gives 10.0k. From 10000 on the rest is cut off instead: 10999 gives 10k. Zero
    // and negative amounts are written as they are.
    const Case cases[] = {{1000, "1000"},   {1001, "1.0k"},  {1050, "1.1k"}, {1500, "1.5k"},
                          {2345, "2.3k"},   {9999, "10.0k"}, {10000, "10k"}, {10999, "10k"},
                          {999999, "999k"}, {-5, "-5"},      {0, "0"},       {1049, "1.0k"}};
    // The overlay has to be open before the loop, because a hidden counter would not follow the
    // coin changes.
    OpenOverlay();
    for (const Case& c : cases) {
        EXPECT_EQ(UIShowResItem::FormatRes(c.res), c.shown) << c.res;
        Currency().SetCoin(c.res);
        EXPECT_EQ(Coin(), c.shown) << "the coin counter follows the change at once: " << c.res;
    }
    Currency().SetDiamond(2345);
    EXPECT_EQ(Diamond(), "2.3k");
}

TEST_F(CountersTest, EnergyIsNeverShortenedAndInfiniteEnergyShowsItsTimeLeft) {
    PlayerEnergyManager* energy = PlayerEnergyManager::Instance();
    // The same amount on the coin counter would read 12k.
    energy->SetEnergy(12345);
    OpenOverlay();
    EXPECT_EQ(Energy(), "12345");

    energy->StartInfiniteEnergy(3725);
    RaiseEnergyChange();
    // 3725 = 62 * 60 + 5; the minutes run past 59 and do not turn into hours.
    EXPECT_EQ(Energy(), "62:05");
    clock.Advance(std::chrono::seconds(3725));
    RaiseEnergyChange();
    EXPECT_EQ(Energy(), "00:00") << "ended but not yet refilled: no time left, never a negative one";
}

TEST_F(CountersTest, TheEnergyCountDownRunsOnlyWhileTheOverlayIsShown) {
    PlayerEnergyManager* energy = PlayerEnergyManager::Instance();
    // Takes energy off the full amount, since recovery counts down only below the maximum; the
    // assertion makes sure of that.
    energy->ReduceEnergy();
    const int left = energy->Energy();
    ASSERT_LT(left, energy->MaxEnergy());
    OpenOverlay();
    EXPECT_NE(energy->TimeTaskId(), -1) << "recovering energy is counted down on the counter";
    EXPECT_EQ(Energy(), std::to_string(left));
    Hide(OverlayName);
    // An id of -1 means that no count-down is running; hiding the overlay must end it and the next
    // show must start it again.
    EXPECT_EQ(energy->TimeTaskId(), -1);
    energy->SetEnergy(left - 1);
    // Raised while the overlay is hidden, so an energy counter that still listened would change
    // its text here.
    RaiseEnergyChange();
    EXPECT_EQ(Energy(), std::to_string(left)) << "a hidden counter does not listen";
    ShowAgain();
    EXPECT_NE(energy->TimeTaskId(), -1);
    EXPECT_EQ(Energy(), std::to_string(left - 1));
}

TEST_F(CountersTest, AChangeWhileHiddenLeavesTheTextAndTheNextShowReadsIt) {
    Currency().SetCoin(1500);
    Currency().SetDiamond(40);
    OpenOverlay();
    EXPECT_EQ(Coin(), "1.5k");
    EXPECT_EQ(Diamond(), "40");

    // The loop above showed that the setter alone updates an open coin counter, so the old text
    // here comes from the overlay being hidden.
    Hide(OverlayName);
    Currency().SetCoin(20000);
    Currency().SetDiamond(7);
    EXPECT_EQ(Coin(), "1.5k");
    EXPECT_EQ(Diamond(), "40");
    ShowAgain();
    EXPECT_EQ(Coin(), "20k");
    EXPECT_EQ(Diamond(), "7");
}

TEST_F(CountersTest, EachButtonOpensItsWindowOnceAndTheShopIsCounted) {
    StandInFeatureWindows();
    OpenOverlay();
    // Drops the host calls made while opening, so the count below covers the button presses alone.
    host.ClearCalls();
    Panel().DiamondItem->BtnAdd->onClick().Invoke();
    Panel().EnergyItem->BtnAdd->onClick().Invoke();
    Panel().BtnShop->onClick().Invoke();
    Panel().TurnTableItem->Btn()->onClick().Invoke();
    Panel().OnlineRewardItem->Btn()->onClick().Invoke();
    Panel().EndlessRewardBoxItem->Btn()->onClick().Invoke();
    // The currency store is opened twice because the diamond and the energy counter both lead to
    // it.
    EXPECT_EQ(Opens(), (std::map<std::string, int>{{"UICurrencyStorePanel", 2},
                                                   {"UIShopPanel", 1},
                                                   {"UITurnTablePanel", 1},
                                                   {"UIOnlineRewardPanel", 1},
                                                   {"UIEndlessRewardBoxPanel", 1}}));
    ASSERT_EQ(Calls("RecordBrevantonEvent"), 1u) << "only the shop's click is recorded";
    const auto* call = host.LastCall("RecordBrevantonEvent");
    ASSERT_FALSE(call->args.empty());
    EXPECT_EQ(std::get<std::string>(call->args[0]), "activity_common_click");
}

TEST_F(CountersTest, AnOverlayClosedAndOpenedAgainOnItsPooledViewOpensEachWindowOnce) {
    StandInFeatureWindows();
    OpenOverlay();
    engine::GameObject* view = overlay->ObjPanel.Get();
    // Closing, unlike hiding, gives the view back to the pool, so the next opening has to set up
    // its buttons again.
    manager->CloseWindow(UIRootType::Window, OverlayName, false, false);
    frames.Frames(1);
    OpenOverlay();
    ASSERT_EQ(overlay->ObjPanel.Get(), view) << "the pooled view is taken again";
    Panel().DiamondItem->BtnAdd->onClick().Invoke();
    Panel().OnlineRewardItem->Btn()->onClick().Invoke();
    // A handler left on a button from the first opening would make these counts 2.
    EXPECT_EQ(Opens(), (std::map<std::string, int>{{"UICurrencyStorePanel", 1}, {"UIOnlineRewardPanel", 1}}));
}

TEST_F(CountersTest, AFeatureWindowNotRegisteredGetsTheManagersLineAndNothingElse) {
    OpenOverlay();
    log.Clear();
    Panel().TurnTableItem->Btn()->onClick().Invoke();
    frames.Frames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "当前 UI 还没有进行注册：UITurnTablePanel"));
    EXPECT_EQ(manager->FindWindow(UIRootType::TopWindow, "UITurnTablePanel"), nullptr);
}

}  // namespace
