// A returning player's world map, headless at a fixed step: a save with the first level passed, the
// login, Play, the main scene's preload and the main menu over world 1's map; a tap on the open node
// opens the level select on it and Start plays its first sub-level.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/window/UILogin.h"
#include "data/save/DataManager.h"
#include "data/tables/LevelData.h"
#include "engine/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "level/LevelManager.h"
#include "level/window/UILevelSelected.h"
#include "meta/map/WorldMapController.h"
#include "meta/map/WorldMapManager.h"
#include "tests/app/GameShellFixture.h"
#include "tests/common/Pointer.h"
#include "tests/play/FreshFolderGame.h"

namespace {

class WorldMapPlayTest : public playtest::FreshFolderGame {
protected:
    void Tap(engine::Component* element) {
        const engine::Vector2 centre = testkit::ScreenCentre(element);
        engine::EventSystem::InjectPointerDown(0, centre);
        engine::EventSystem::InjectPointerUp(0, centre);
        Tick();
    }
    static UILogin* LoginWindow() {
        return dynamic_cast<UILogin*>(UIManager::Current()->FindWindow(UIRootType::Loading, "UILoginPanel"));
    }
    /// A first run leaves a save with these levels passed; the next start is a returning player's.
    void SaveWithPassed(std::initializer_list<int> levelIds) {
        StartGame();
        StageLocalDataManager* stages = DataManager::Instance()->LocalDataAgent()->StageLocalDataManagerAgent();
        int latest = 0;
        for (int id : levelIds) {
            stages->GetData(id / 100000, true)->GetLevelLocalData(id).SetIsLevelPassed(true);
            latest = std::max(latest, id);
        }
        stages->SetLatestLevelId(latest);
        Tick();
        Restart();
    }
    /// Login, Play and the main scene up to the main menu.
    void EnterMainScene() {
        StartGame();
        CloseAppOpenAd();
        ASSERT_TRUE(TickUntil(
            [] { return LoginWindow() && LoginWindow()->MainPanel()->BtnEnterGame->gameObject()->activeSelf(); }, 60));
        log.Clear();
        Tap(LoginWindow()->MainPanel()->BtnEnterGame.Get());
        ASSERT_TRUE(TickUntil(SwitchDone, 240));
        Tick(5);
    }
    static WorldMapController* Map() {
        WorldMapManager* manager = WorldMapManager::Instance();
        return manager ? manager->MapController() : nullptr;
    }
};

TEST_F(WorldMapPlayTest, AReturningPlayerSeesWorldOnesMapOnTheNextNodeAndPlaysIt) {
    SaveWithPassed({100101});
    EnterMainScene();
    ASSERT_EQ(ActiveSceneName(), "MainScene");
    WorldMapController* map = Map();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->WorldId(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    for (const engine::LogLine& line : log.Lines()) EXPECT_TRUE(line.level == engine::LogLevel::Info) << line.text;

    LevelPoint* next = map->FindLevelPoint(1002);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next->PointItem.Get(), nullptr) << "the next node is on screen";
    LevelPointItem* item = next->PointItem.Get();
    EXPECT_EQ(item->CurLevelState(), LevelPointItem::LevelPointState::Normal_Dynamic);
    // The map is centred on it, within the map's bounds.
    const float layerY = map->ScrollController()->TransLevelLayer->localPosition().y;
    EXPECT_FLOAT_EQ(layerY, std::min(map->ScrollController()->LevelLayerParam().MaxElasticityY, -next->LocalOffsetY()));
    PlayerItem* player = map->PlayerItemAgent.Get();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->gameObject()->activeSelf());
    EXPECT_EQ(player->LevelDataInfo(), next->LevelDataInfo());
    EXPECT_TRUE(map->ScrollController()->CanDrag()) << "the sequence ended and gave the drag back";

    // The completed first node does nothing.
    LevelPointItem* first = map->FindLevelPoint(1001)->PointItem.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->CurLevelState(), LevelPointItem::LevelPointState::Complete);
    Tap(first->BtnSelected());
    Window* select = UIManager::Current()->FindWindow(UIRootType::TopWindow, "UILevelSelectedPanel");
    EXPECT_TRUE(!select || !select->IsActive);

    Tap(item->BtnSelected());
    Tick(30);
    select = UIManager::Current()->FindWindow(UIRootType::TopWindow, "UILevelSelectedPanel");
    ASSERT_NE(select, nullptr);
    EXPECT_TRUE(select->IsActive);
    EXPECT_EQ(UILevelSelected::CurSelectedLevelDataInfo(), next->LevelDataInfo());
    auto* levelSelect = dynamic_cast<UILevelSelected*>(select);
    ASSERT_NE(levelSelect, nullptr);
    ASSERT_NE(levelSelect->CurLevelData(), nullptr);
    EXPECT_EQ(levelSelect->CurLevelData()->Id, 100201);

    Tap(levelSelect->MainPanel()->BtnStartGame.Get());
    ASSERT_TRUE(TickUntil([] { return Fsm().CurState() == GameFsmState::Gameing; }, 120));
    EXPECT_TRUE(TickUntil([] { return LevelManager::Instance() && LevelManager::LevelId == 100201; }, 900));
}

}  // namespace
