// The map overlay's reward buttons in the whole game, headless at a fixed step with a set wall clock and
// a scripted host that fills and grants advertisements: the online pot at 120 s (collected, a level
// played while it counts again, then doubled), a seeded free spin of the wheel, box 0 of the chain, a
// diamond purchase in the shop and an advertisement in the currency store. After each step the record
// is read back from the preferences store. Then restarts: the same day keeps the wheel's counts, the
// pot waits 120 s again, and the next day gives the wheel a new day.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/economy/PlayerEnergyManager.h"
#include "app/view/UIEndlessRewardBoxPanel.h"
#include "app/view/UIShopPanel.h"
#include "app/view/UITurnTablePanel.h"
#include "app/view/UIWorldMapPanel.h"
#include "app/window/UILogin.h"
#include "data/save/CurrencyLocalData.h"
#include "data/save/DataManager.h"
#include "data/save/EndlessRewardLocalData.h"
#include "data/save/LocalData.h"
#include "data/save/StageLocalDataManager.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "framework/ui/ConStrUI.h"
#include "level/LevelManager.h"
#include "level/window/UILevelSelected.h"
#include "meta/box/EndlessRewardBoxItem.h"
#include "meta/box/EndlessRewardRoot.h"
#include "meta/box/UIEndlessRewardBox.h"
#include "meta/hud/TimedButtonSupport.h"
#include "meta/hud/UIAddResItem.h"
#include "meta/hud/UIEndlessRewardBoxItem.h"
#include "meta/hud/UIOnlineRewardItem.h"
#include "meta/hud/UITurnTableItem.h"
#include "meta/hud/UIWorldMap.h"
#include "meta/map/WorldMapController.h"
#include "meta/map/WorldMapManager.h"
#include "meta/online/OnlineManager.h"
#include "meta/online/OnlineRewardSystem.h"
#include "meta/online/OnlineTurnTableSystem.h"
#include "meta/shop/PurchaseItem.h"
#include "meta/shop/ShopItem.h"
#include "meta/shop/UIShop.h"
#include "meta/wheel/SpinWheel.h"
#include "meta/wheel/UITurnTable.h"
#include "tests/app/GameShellFixture.h"
#include "tests/common/Pointer.h"
#include "tests/play/FreshFolderGame.h"
#include "tests/play/ScriptedPlayer.h"

namespace {

using namespace std::chrono;
using play::ScriptedPlayer;

constexpr UIRootType kTop = UIRootType::TopWindow;

class FeaturesPlayTest : public playtest::FreshFolderGame {
protected:
    void SetUp() override {
        // 2025-03-10 09:00 local, an hour east of UTC.
        clock = std::make_unique<engine::ManualClock>(sys_days{year{2025} / 3 / 10} + hours{8}, minutes{60});
        engine::Clock::SetSource(clock.get());
        FreshFolderGame::SetUp();
    }
    void TearDown() override {
        FreshFolderGame::TearDown();
        engine::Clock::SetSource(nullptr);
    }
    /// The host has an advertisement and reports it watched to the end.
    void FillAndGrantAds() {
        host.SetBoolResult("isRewardLoaded", true);
        host.OnCall("showRewardAd", [this](const engine::HostArgs&) {
            host.SendMessage("GetReward");
            host.SendMessage("RewardClose");
        });
    }
    /// A first run leaves a save with the first level passed and some diamonds.
    void SaveReturningPlayer(int diamonds) {
        SaveWithPassed({100101}, [diamonds](LocalData& data) { data.CurrencyLocalDataAgent()->SetDiamond(diamonds); });
    }
    void EnterMainScene() {
        StartGame();
        FillAndGrantAds();
        CloseAppOpenAd();
        ASSERT_TRUE(TickUntil(
            [] { return LoginWindow() && LoginWindow()->MainPanel()->BtnEnterGame->gameObject()->activeSelf(); }, 60));
        player.Press(UIRootType::Loading, "UILoginPanel", "BtnEnterGame");
        ASSERT_TRUE(TickUntil(SwitchDone, 240));
        Tick(5);
        ASSERT_EQ(ActiveSceneName(), "MainScene");
        ASSERT_NE(Overlay(), nullptr);
    }

    static LocalData* Data() { return DataManager::Instance()->LocalDataAgent(); }
    static int Coins() { return Data()->CurrencyLocalDataAgent()->Coin(); }
    static int Diamonds() { return Data()->CurrencyLocalDataAgent()->Diamond(); }
    static int Energy() { return Kettlemoor::PlayerEnergyManager::Instance()->Energy(); }
    /// The records as the store holds them now (not the game's copies).
    static std::unique_ptr<CurrencyLocalData> StoredCurrency() { return CurrencyLocalData::LoadLocalData(); }
    static std::unique_ptr<EndlessRewardLocalData> StoredBoxes() { return EndlessRewardLocalData::LoadLocalData(); }
    static int StoredUseCount() { return engine::Prefs::GetInt(OnlineTurnTableSystem::UseCountKey, -1); }

    static UIWorldMap* Overlay() {
        Window* w = UIManager::Current()->FindWindow(UIRootType::Window, "UIWorldMapPanel");
        return w && w->IsActive ? dynamic_cast<UIWorldMap*>(w) : nullptr;
    }
    static OnlineRewardSystem* Pot() {
        return OnlineManager::Instance() ? dynamic_cast<OnlineRewardSystem*>(
                                               OnlineManager::Instance()->GetOnlineSystem(OnlineType::OnlineReward))
                                         : nullptr;
    }
    static OnlineTurnTableSystem* Budget() {
        return OnlineManager::Instance() ? dynamic_cast<OnlineTurnTableSystem*>(
                                               OnlineManager::Instance()->GetOnlineSystem(OnlineType::OnlineTurnTable))
                                         : nullptr;
    }
    template <class W>
    static W* Shown(const char* name) {
        return dynamic_cast<W*>(ScriptedPlayer::OpenWindow(kTop, name));
    }
    /// A finger on a button once nothing covers it.
    void Press(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        for (int i = 0; i < 90 && !ScriptedPlayer::IsOnTop(button); ++i) Tick();
        ASSERT_TRUE(ScriptedPlayer::IsOnTop(button)) << "covered by " << ScriptedPlayer::TopAt(button);
        ScriptedPlayer::InjectPress(button, 0);
        Tick();
    }
    /// The reward popup opens, shows its rewards and is confirmed.
    void ConfirmRewardPopup() {
        ASSERT_TRUE(TickUntil([] { return ScriptedPlayer::OpenWindow(kTop, ConStrUI::GetRewardPanel); }, 120));
        player.Press(kTop, ConStrUI::GetRewardPanel, "BtnEnsure");
        ASSERT_TRUE(TickUntil([] { return !ScriptedPlayer::OpenWindow(kTop, ConStrUI::GetRewardPanel); }, 120));
    }
    void CloseWindow(const char* name) {
        player.Press(kTop, name, "BtnClose");
        ASSERT_TRUE(TickUntil([name] { return !ScriptedPlayer::OpenWindow(kTop, name); }, 120)) << name;
    }
    /// Frames until the pot can be collected; the count-down text of the frame before it opened.
    std::string WaitForThePot() {
        std::string before;
        UIOnlineRewardItem* button = Overlay() ? Overlay()->MainPanel()->OnlineRewardItem.Get() : nullptr;
        for (int i = 0; i < 60 * 130 && Pot() && !Pot()->CanGetRewardCoin(); ++i) {
            if (button && button->TxtTimeCountDown) before = button->TxtTimeCountDown->text();
            Tick();
        }
        return before;
    }
    /// Warning and error lines logged since the last clear, one a line.
    std::string Complaints() const {
        std::string out;
        for (const engine::LogLine& line : log.Lines())
            if (line.level != engine::LogLevel::Info) out += line.text + "\n";
        return out;
    }

    std::unique_ptr<engine::ManualClock> clock;
    ScriptedPlayer player{[this] { Tick(); }};
};

TEST_F(FeaturesPlayTest, TheOverlaysRewardButtonsPayAndTheirRecordsAreStored) {
    SaveReturningPlayer(100);
    EnterMainScene();
    log.Clear();
    UIWorldMapPanel* overlay = Overlay()->MainPanel();
    OnlineRewardSystem* pot = Pot();
    ASSERT_NE(pot, nullptr);

    // The online button counts down two minutes of play, then opens with a red dot.
    UIOnlineRewardItem* online = overlay->OnlineRewardItem.Get();
    ASSERT_NE(online, nullptr);
    EXPECT_FALSE(pot->CanGetRewardCoin());
    EXPECT_GT(pot->RemainTime(), 115.0f);
    EXPECT_EQ(online->TxtTimeCountDown->text(), TimedButton::CountDownText(pot->RemainTime()));
    EXPECT_EQ(online->TxtTimeCountDown->text().substr(0, 4), "00:0");
    EXPECT_FALSE(online->ObjRedPoint->activeSelf());
    EXPECT_EQ(WaitForThePot(), "00:00:01");
    ASSERT_TRUE(pot->CanGetRewardCoin());
    EXPECT_EQ(pot->RewardCoin(), 20);
    Tick();
    EXPECT_TRUE(online->ObjRedPoint->activeSelf());
    EXPECT_TRUE(online->ObjOpen->activeSelf());

    // Collected: the pot's coins, stored; the wait starts again.
    int coins = Coins();
    Press(online->Btn());
    ASSERT_NE(Shown<Window>(ConStrUI::OnlineRewardPanel), nullptr);
    player.Press(kTop, ConStrUI::OnlineRewardPanel, "BtnGetReward");
    EXPECT_EQ(Coins(), coins + 20);
    ConfirmRewardPopup();
    EXPECT_FALSE(pot->CanGetRewardCoin());
    EXPECT_GT(pot->RemainTime(), 115.0f);
    Tick();
    EXPECT_EQ(StoredCurrency()->Coin(), coins + 20);
    EXPECT_FALSE(online->ObjRedPoint->activeSelf());
    CloseWindow(ConStrUI::OnlineRewardPanel);

    // A seeded free spin: one use counted and stored, about four seconds of roll, the drawn reward paid.
    OnlineTurnTableSystem* budget = Budget();
    ASSERT_NE(budget, nullptr);
    ASSERT_EQ(budget->FreeTurnTableCount(), 1) << "the day's free spin";
    Press(overlay->TurnTableItem->Btn());
    auto* wheel = Shown<UITurnTable>(ConStrUI::TurnTablePanel);
    ASSERT_NE(wheel, nullptr);
    engine::Random::InitState(7);
    coins = Coins();
    const int diamonds = Diamonds();
    player.Press(kTop, ConStrUI::TurnTablePanel, "BtnFreeSpin");
    EXPECT_EQ(budget->UseCount(), 1);
    EXPECT_EQ(budget->FreeTurnTableCount(), 0);
    EXPECT_EQ(StoredUseCount(), 1);
    SpinWheel* disk = wheel->MainPanel()->SpinWheelAgent.Get();
    ASSERT_NE(disk, nullptr);
    int rollFrames = 0;
    while (disk->CurState() != SpinWheel::RollState::None && rollFrames < 60 * 8) {
        Tick();
        ++rollFrames;
    }
    EXPECT_GT(rollFrames, 60 * 3);
    EXPECT_LT(rollFrames, 60 * 6);
    const int drawn = wheel->CurRewardId();
    EXPECT_GE(drawn, 0);
    EXPECT_TRUE(Coins() > coins || Diamonds() > diamonds || drawn >= 8) << "reward " << drawn << " paid";
    ConfirmRewardPopup();
    CloseWindow(ConStrUI::TurnTablePanel);

    // Box 0 of the chain: free, paid, its count stored.
    const int boxesBefore = Data()->EndlessRewardLocalDataAgent()->GetRewardBoxCount();
    ASSERT_EQ(boxesBefore, 0);
    Press(overlay->EndlessRewardBoxItem->Btn());
    auto* chain = Shown<UIEndlessRewardBox>(ConStrUI::EndlessRewardBoxPanel);
    ASSERT_NE(chain, nullptr);
    Tick(30);  // the boxes come in 0.1 s apart
    EndlessRewardBoxItem* head = chain->Root()->Head();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->DataIndex(), 0);
    coins = Coins();
    const int energy = Energy();
    const int diamondsBeforeBox = Diamonds();
    Press(head->DataInfo()->IsFree() ? head->BtnFree.Get() : head->BtnAd.Get());
    EXPECT_EQ(Data()->EndlessRewardLocalDataAgent()->GetRewardBoxCount(), 1);
    EXPECT_TRUE(Coins() > coins || Energy() > energy || Diamonds() > diamondsBeforeBox) << "box 0 paid";
    Tick();
    EXPECT_EQ(StoredBoxes()->GetRewardBoxCount(), 1);
    ConfirmRewardPopup();
    Tick(60);  // the chain slides up one
    ASSERT_NE(chain->Root()->Head(), nullptr);
    EXPECT_EQ(chain->Root()->Head()->DataIndex(), 1);
    CloseWindow(ConStrUI::EndlessRewardBoxPanel);

    // The shop: row 2 (500 coins for 50 diamonds), paid in diamonds.
    Data()->CurrencyLocalDataAgent()->SetDiamond(100);
    coins = Coins();
    player.Press(UIRootType::Window, "UIWorldMapPanel", "BtnShop");
    auto* shop = Shown<UIShop>(ConStrUI::ShopPanel);
    ASSERT_NE(shop, nullptr);
    Tick(30);  // the rows build over four frames, then the show clip
    ShopItem* row = nullptr;
    for (ShopItem* item : shop->Items())
        if (item->Row() && item->Row()->Id == 2) row = item;
    ASSERT_NE(row, nullptr);
    Press(row->BtnBuy.Get());
    PurchaseItem* dialog = shop->MainPanel()->PurchaseItemAgent.Get();
    ASSERT_TRUE(dialog && dialog->gameObject()->activeSelf());
    Press(dialog->BtnBuy.Get());
    EXPECT_EQ(Diamonds(), 50);
    EXPECT_EQ(Coins(), coins + 500);
    Tick();
    EXPECT_EQ(StoredCurrency()->Diamond(), 50);
    EXPECT_EQ(StoredCurrency()->Coin(), coins + 500);
    Tick(30);
    CloseWindow(ConStrUI::ShopPanel);

    // The currency store: an advertisement for 20 diamonds, the popup after the store hides.
    Press(overlay->DiamondItem->BtnAdd.Get());
    ASSERT_NE(Shown<Window>(ConStrUI::CurrencyStorePanel), nullptr);
    player.Press(kTop, ConStrUI::CurrencyStorePanel, "BtnDiamond");
    Tick();
    EXPECT_EQ(Diamonds(), 70);
    EXPECT_EQ(StoredCurrency()->Diamond(), 70);
    ConfirmRewardPopup();
    EXPECT_EQ(Shown<Window>(ConStrUI::CurrencyStorePanel), nullptr);

    // A level while the pot counts: the same pot, its wait going on, nothing granted again.
    const float remainBefore = pot->RemainTime();
    const float realBefore = engine::Time::realtimeSinceStartup();
    const int usesBefore = budget->UseCount();
    WorldMapController* map = WorldMapManager::Instance()->MapController();
    ASSERT_NE(map, nullptr);
    LevelPoint* next = map->FindLevelPoint(1002);
    ASSERT_TRUE(next && next->PointItem);
    Press(next->PointItem->BtnSelected());
    ASSERT_TRUE(TickUntil([] { return ScriptedPlayer::OpenWindow(kTop, ConStrUI::LevelSelectedPanel); }, 60));
    player.Press(kTop, ConStrUI::LevelSelectedPanel, "BtnStartGame");
    ASSERT_TRUE(player.WaitFor([] { return LevelManager::LevelId == 100201 && ScriptedPlayer::LevelRunning(); }, 1200));
    player.PlayToWin(180);
    ASSERT_TRUE(player.WaitFor(
        [] { return ScriptedPlayer::OpenWindow(UIRootType::Window, ConStrUI::GameWinPanel) != nullptr; }, 60 * 15));
    player.Press(UIRootType::Window, ConStrUI::GameWinPanel, "BtnContinue");
    ASSERT_TRUE(player.WaitFor([] { return ActiveSceneName() == "MainScene" && SwitchDone(); }, 600));
    ASSERT_TRUE(player.WaitFor([] { return Overlay() != nullptr; }, 600));
    EXPECT_EQ(Pot(), pot) << "one online manager across the scenes";
    EXPECT_EQ(Budget(), budget);
    EXPECT_EQ(budget->UseCount(), usesBefore);
    const float played = engine::Time::realtimeSinceStartup() - realBefore;
    EXPECT_NEAR(pot->RemainTime(), remainBefore - played, 1.5f) << "the wait went on through the level";

    // The pot again, doubled through an advertisement.
    WaitForThePot();
    ASSERT_TRUE(pot->CanGetRewardCoin());
    const int pot2 = pot->RewardCoin();
    coins = Coins();
    Press(Overlay()->MainPanel()->OnlineRewardItem->Btn());
    player.Press(kTop, ConStrUI::OnlineRewardPanel, "BtnAd");
    Tick();
    EXPECT_EQ(Coins(), coins + 2 * pot2);
    EXPECT_EQ(StoredCurrency()->Coin(), coins + 2 * pot2);
    ConfirmRewardPopup();
    EXPECT_FALSE(pot->CanGetRewardCoin());
    EXPECT_EQ(Complaints(), "");
}

TEST_F(FeaturesPlayTest, ARestartKeepsTheDaysSpinsAndWaitsForThePotAgain) {
    SaveReturningPlayer(0);
    EnterMainScene();
    ASSERT_NE(Budget(), nullptr);
    ASSERT_EQ(Budget()->FreeTurnTableCount(), 1);
    Press(Overlay()->MainPanel()->TurnTableItem->Btn());
    player.Press(kTop, ConStrUI::TurnTablePanel, "BtnFreeSpin");
    EXPECT_EQ(Budget()->UseCount(), 1);
    Tick(60 * 10);  // the roll and the popup

    // The same day, hours later: the day's spin is used, the count kept, the pot waits from the start.
    Restart();
    clock->Advance(hours{3});
    EnterMainScene();
    ASSERT_NE(Budget(), nullptr);
    EXPECT_EQ(Budget()->UseCount(), 1);
    EXPECT_EQ(Budget()->FreeTurnTableCount(), 0);
    EXPECT_EQ(StoredUseCount(), 1);
    ASSERT_NE(Pot(), nullptr);
    EXPECT_FALSE(Pot()->CanGetRewardCoin());
    EXPECT_GT(Pot()->RemainTime(), 100.0f) << "a new 120 s wait";
    EXPECT_EQ(WaitForThePot(), "00:00:01");
    EXPECT_EQ(Pot()->RewardCoin(), 20);

    // The next morning: a new day's free spin and no uses.
    Restart();
    clock->Advance(hours{24});
    EnterMainScene();
    ASSERT_NE(Budget(), nullptr);
    EXPECT_EQ(Budget()->UseCount(), 0);
    EXPECT_EQ(Budget()->FreeTurnTableCount(), 1);
    EXPECT_EQ(StoredUseCount(), 0);
    EXPECT_EQ(OnlineTurnTableSystem::ParseEnterTime(engine::Prefs::GetString(OnlineTurnTableSystem::EnterTimeKey))
                  .value_or(OnlineTurnTableSystem::LocalTime{}),
              OnlineTurnTableSystem::LocalTime{sys_days{year{2025} / 3 / 11} + hours{12}});
}

}  // namespace
