#pragma once
// World 1's map as the main scene builds it: the shipped tables, templates and pools, a fresh save the
// test fills with passed levels (and, if it likes, the result of a level just played), a main camera
// and the map manager; BuildMap creates the map and places it.

#include <memory>
#include <vector>

#include "app/game/GameManager.h"
#include "data/save/GlobalData.h"
#include "data/save/StageLocalDataManager.h"
#include "engine/twod/Camera.h"
#include "level/rules/LevelResult.h"
#include "meta/map/WorldMapController.h"
#include "meta/map/WorldMapManager.h"
#include "tests/meta/MetaFixture.h"

namespace maptest {

class MapFixture : public metatest::MetaFixture {
protected:
    MapFixture() : MetaFixture(UIRootType::TopWindow) {}

    void SetUp() override {
        MetaFixture::SetUp();
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetLocalPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->orthographicSize = 5;
        // The game manager is there from start-up in the game (the map shows its mask and tips); its
        // start reads the tables again, so the world model is built after it.
        GameManager::Instance();
        frames.Frames(1);
        WorldDataManager::Instance()->Init();
        Global()->WorldId = 1;
    }
    void TearDown() override {
        Global()->JustPlayLevelResult = nullptr;
        Global()->IsBonusLevel = false;
        MetaFixture::TearDown();
    }

    static GlobalData* Global() { return DataManager::Instance()->GlobalDataAgent(); }
    StageLocalData* Stage(int stageId) { return Data().StageLocalDataManagerAgent()->GetData(stageId, true); }
    void Pass(std::initializer_list<int> levelIds) {
        for (int id : levelIds) Stage(id / 100000)->SetLevelPassed(id);
    }
    /// The result the level play leaves for the map: won, or short of its goal.
    void JustPlayed(int levelId, bool won) {
        auto result = std::make_shared<LevelResult>();
        result->LevelId = levelId;
        result->StageId = levelId / 100000;
        result->GoalValue = won ? 0 : 1;
        Global()->JustPlayLevelResult = result;
    }
    WorldMapController* BuildMap() {
        engine::GameObject* obj = engine::GameObject::Create("WorldMapManager");
        mapManager = obj->AddComponent<WorldMapManager>();
        mapManager->Init();
        frames.Frames(1);
        return Map();
    }
    WorldMapController* Map() const { return mapManager ? mapManager->MapController() : nullptr; }
    LevelPointItem* Item(int level) const {
        LevelPoint* point = Map() ? Map()->FindLevelPoint(level) : nullptr;
        return point ? point->PointItem.Get() : nullptr;
    }
    /// Which rank marks of a node item are shown, in order.
    static std::vector<bool> Marks(const LevelPointItem* item) {
        std::vector<bool> shown;
        for (const auto& rank : item->RankItemList) shown.push_back(rank && rank->gameObject()->activeSelf());
        return shown;
    }

    WorldMapManager* mapManager = nullptr;
};

}  // namespace maptest
