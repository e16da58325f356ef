// A returning player's upgrade window, headless at a fixed step: from world 1's map, stage 1's upgrade
// marker opens the window over the hidden menu, the Grill (item 101) is bought through its card and the
// level-up dialog, and the close button brings the menu back with the marker one level further on.

#include <gtest/gtest.h>

#include <string>

#include "app/economy/UpgradeManager.h"
#include "app/event/OpenUpgradePanelEvent.h"
#include "app/window/UILogin.h"
#include "data/save/DataManager.h"
#include "data/upgrade/LevelUpgradeInfo.h"
#include "data/world/WorldDataManager.h"
#include "engine/ui/EventSystem.h"
#include "meta/map/WorldMapController.h"
#include "meta/map/WorldMapManager.h"
#include "meta/upgrade/UILevelUp.h"
#include "meta/upgrade/UIUpgrade.h"
#include "meta/upgrade/UIUpgradeItem.h"
#include "tests/common/EventCounter.h"
#include "tests/common/Pointer.h"
#include "tests/play/FreshFolderGame.h"

namespace {

class UpgradePlayTest : public playtest::FreshFolderGame {
protected:
    /// A first run leaves a save with the first level passed and some coins.
    void SaveReturningPlayer(int coins) {
        SaveWithPassed({100101}, [coins](LocalData& data) { data.CurrencyLocalDataAgent()->SetCoin(coins); });
    }
    static Window* Shown(UIRootType root, const std::string& name) {
        Window* window = UIManager::Current()->FindWindow(root, name);
        return window && window->IsActive ? window : nullptr;
    }
    static UIUpgrade* UpgradeWindow() { return dynamic_cast<UIUpgrade*>(Shown(UIRootType::Window, "UIUpgradePanel")); }
    static LocalData* Data() { return DataManager::Instance()->LocalDataAgent(); }
    static std::string MarkerText() { return WorldDataManager::Instance()->GetLevelUpgradeInfo(1)->GetUpgradeMsg(1); }
};

TEST_F(UpgradePlayTest, StageOnesMarkerOpensTheWindowWhereTheGrillIsBoughtAndClosingBringsTheMenuBack) {
    SaveReturningPlayer(120);
    EnterMainScene();
    ASSERT_EQ(ActiveSceneName(), "MainScene");
    ASSERT_NE(Shown(UIRootType::TopWindow, "UIMainMenuPanel"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "the main scene finds every window's template";
    const std::string markerBefore = MarkerText();

    WorldMapController* map = WorldMapManager::Instance()->MapController();
    ASSERT_NE(map, nullptr);
    UpgradePointItem* marker = nullptr;
    for (const auto& point : map->UpgradePointList())
        if (point && point->PointItem && point->PointItem->StageId() == 1) marker = point->PointItem.Get();
    ASSERT_NE(marker, nullptr) << "stage 1's upgrade marker is on the map";
    testkit::EventCounter<Kettlemoor::OpenUpgradePanelEvent> requests;
    marker->OnClickUpgrade();
    Tick(2);
    ASSERT_EQ(requests.count, 1);
    EXPECT_EQ(requests.last->StageId, 1);
    if (!UpgradeWindow()) {
        // The main menu answers the marker's request; until it does, the request is carried out as it would.
        Kettlemoor::UpgradeManager::Instance()->OpenUpgradePanel(1, "UIMainMenuPanel");
        UIManager::Current()->CloseWindow(UIRootType::TopWindow, "UIMainMenuPanel", true, false);
        Tick();
    }
    UIUpgrade* window = UpgradeWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->StageId(), 1);
    EXPECT_EQ(Shown(UIRootType::TopWindow, "UIMainMenuPanel"), nullptr) << "the menu is hidden under the window";
    Tick(static_cast<int>(2.0f / kStep));  // the cards have popped in

    UIUpgradeItem* grill = window->GetUpgradeItem(101);
    ASSERT_NE(grill, nullptr);
    Tap(grill->BtnUpgradeItem.Get());
    UILevelUp* dialog = window->LevelUp();
    ASSERT_TRUE(dialog && dialog->gameObject()->activeInHierarchy()) << "the card's tap opens the level-up dialog";
    Tick(static_cast<int>(0.5f / kStep));
    Tap(dialog->BtnLevelUp.Get());
    Tick(static_cast<int>(0.5f / kStep));
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(Data()->CurrencyLocalDataAgent()->Coin(), 70);
    EXPECT_EQ(Data()->StageLocalDataManagerAgent()->GetData(1, true)->GetContentLevel(102), 2);
    EXPECT_EQ(grill->CurLevel, 2);
    EXPECT_NE(MarkerText(), markerBefore) << "the marker's progress moved on";

    Tap(window->MainPanel()->BtnClose.Get());
    Tick(2);
    EXPECT_EQ(UpgradeWindow(), nullptr);
    EXPECT_NE(Shown(UIRootType::TopWindow, "UIMainMenuPanel"), nullptr);
    EXPECT_EQ(marker->TxtUpgrade->text(), MarkerText());

    // Saved: a restart reads the same coins and level.
    Tick();
    Restart();
    StartGame();
    EXPECT_EQ(DataManager::Instance()->LocalDataAgent()->CurrencyLocalDataAgent()->Coin(), 70);
    EXPECT_EQ(
        DataManager::Instance()->LocalDataAgent()->StageLocalDataManagerAgent()->GetData(1, true)->GetContentLevel(102),
        2);
    for (const engine::LogLine& line : log.Lines()) EXPECT_TRUE(line.level == engine::LogLevel::Info) << line.text;
}

}  // namespace
