// A new player who follows every guide, tapping the hole's centre, from a fresh data folder: the first
// level's guide, the map's guide on node 1002, that node's combo guide, the first upgrade, the booster
// guide of node 1003's level select and its level's guide. After each the guide is in the save, and a
// restart reads it back.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/ui/UIManager.h"
#include "data/save/CurrencyLocalData.h"
#include "data/save/DataManager.h"
#include "data/save/GuideLocalData.h"
#include "data/save/LocalData.h"
#include "data/save/StageLocalData.h"
#include "data/save/StageLocalDataManager.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "framework/ui/ConStrUI.h"
#include "level/LevelManager.h"
#include "meta/map/WorldMapController.h"
#include "meta/map/WorldMapManager.h"
#include "meta/map/point/LevelPoint.h"
#include "tests/play/FreshFolderGame.h"
#include "tests/play/GuideFollower.h"
#include "tests/play/ScriptedPlayer.h"
#include "tutorial/GuideHandlerBase.h"
#include "tutorial/GuideManager.h"

namespace {

using play::ScriptedPlayer;

class GuidedRunTest : public playtest::FreshFolderGame {
protected:
    bool WithGuides() override { return true; }
    static GuideManager* Guides() { return GuideManager::Instance(); }
    static int RunningGuide() {
        GuideHandlerBase* handler = Guides()->CurGuideHandler();
        return Guides()->IsInGuide() && handler ? handler->GuideId : 0;
    }
    /// Waits for the guide to start, then taps its hole until it is over; false when it is stuck.
    bool Follow(int guideId, int maxSeconds = 120) {
        if (!player.WaitFor([guideId] { return RunningGuide() == guideId; }, 60 * 20)) {
            ADD_FAILURE() << "guide " << guideId << " did not start; running " << RunningGuide();
            return false;
        }
        for (int i = 0; i < 60 * maxSeconds && Guides()->IsInGuide(); i += 8) {
            if (!play::GuideFollower::Tap(player)) player.Frames(1);
            player.Frames(5);
        }
        if (Guides()->IsInGuide()) {
            ADD_FAILURE() << "guide " << guideId << " stuck at step " << Guides()->CurGuideHandler()->GuideStepIndex();
            return false;
        }
        return true;
    }
    static bool Saved(int guideId) {
        const std::string text = engine::Prefs::GetString("guide_localdata", "");
        return Guides()->GuideLocalDataAgent()->IsGuideComplete(guideId) &&
               text.find(std::to_string(guideId)) != std::string::npos;
    }
    static bool LevelIs(int levelId) {
        return LevelManager::Instance() && LevelManager::LevelId == levelId &&
               LevelManager::Instance()->IsGameRunning();
    }
    static bool OnTheMap() {
        return ActiveSceneName() == "MainScene" && SwitchDone() &&
               ScriptedPlayer::OpenWindow(UIRootType::TopWindow, "UIMainMenuPanel");
    }
    /// Plays the running level to its win and goes on to the map.
    void WinAndGoToTheMap() {
        player.PlayToWin(240);
        ASSERT_TRUE(player.WaitFor([] { return ScriptedPlayer::OpenWindow(kWin, ConStrUI::GameWinPanel); }, 60 * 20))
            << "level " << LevelManager::LevelId << " was not won";
        player.Frames(60);
        player.Press(kWin, ConStrUI::GameWinPanel, "BtnContinue");
        ASSERT_TRUE(player.WaitFor(OnTheMap, 60 * 20));
    }
    static constexpr UIRootType kWin = UIRootType::Window;
    ScriptedPlayer player{[this] { Tick(); }};
};

TEST_F(GuidedRunTest, ANewPlayerFollowsTheGuidesFromTheFirstLevelToTheFirstBoostersLevel) {
    engine::Random::InitState(20261229);
    StartGame();
    CloseAppOpenAd();
    ASSERT_TRUE(player.WaitFor([] { return LevelIs(100101); }, 60 * 20));
    ASSERT_TRUE(Follow(1));
    EXPECT_TRUE(Saved(1));
    WinAndGoToTheMap();

    // The map lights node 1002; its level select opens through the hole and starts the combo level.
    ASSERT_TRUE(Follow(109));
    EXPECT_TRUE(Saved(109));
    player.Frames(30);
    player.Press(UIRootType::TopWindow, ConStrUI::LevelSelectedPanel, "BtnStartGame");
    ASSERT_TRUE(player.WaitFor([] { return LevelIs(100201); }, 60 * 20));
    ASSERT_TRUE(Follow(2));
    EXPECT_TRUE(Saved(2));
    WinAndGoToTheMap();

    // Stage 1's upgrade marker: the window, the grill's card, its level-up dialog and the purchase.
    LocalData* local = DataManager::Instance()->LocalDataAgent();
    const int coins = local->CurrencyLocalDataAgent()->Coin();
    ASSERT_TRUE(Follow(104));
    EXPECT_TRUE(Saved(104));
    EXPECT_EQ(local->StageLocalDataManagerAgent()->GetData(1, true)->GetContentLevel(102), 2) << "the grill bought";
    EXPECT_EQ(local->CurrencyLocalDataAgent()->Coin(), coins - 50);

    // Back on the map, node 1003's level select shows the first booster unlocking; its level's guide follows.
    player.Frames(30);
    player.Press(kWin, "UIUpgradePanel", "BtnClose");
    ASSERT_TRUE(player.WaitFor(OnTheMap, 60 * 5));
    WorldMapController* map = WorldMapManager::Instance()->MapController();
    LevelPoint* node = map ? map->FindLevelPoint(1003) : nullptr;
    ASSERT_TRUE(node && node->PointItem);
    node->PointItem->OnClickSelected();
    ASSERT_TRUE(Follow(101));
    EXPECT_TRUE(Saved(101));
    player.Frames(30);
    player.Press(UIRootType::TopWindow, ConStrUI::LevelSelectedPanel, "BtnStartGame");
    ASSERT_TRUE(player.WaitFor([] { return LevelIs(100301); }, 60 * 20));
    ASSERT_TRUE(Follow(3));
    EXPECT_TRUE(Saved(3));

    // No step passed for want of its target, and nothing went wrong on the way.
    for (const engine::LogLine& line : log.Lines()) EXPECT_TRUE(line.level == engine::LogLevel::Info) << line.text;

    // A restart reads every guide back.
    Tick();
    Restart();
    StartGame();
    for (int id : {1, 109, 2, 104, 101, 3}) EXPECT_TRUE(Guides()->GuideLocalDataAgent()->IsGuideComplete(id)) << id;
    EXPECT_FALSE(Guides()->GuideLocalDataAgent()->IsGuideComplete(102));
}

}  // namespace
