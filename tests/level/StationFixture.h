#pragma once
// A running engine over the small test stage (tests/level/data): its tables, station and food-part
// templates and layout, a fresh player's save, the world data, and a game scene made in code (main
// camera, "StageRoot" with its stage manager, the level manager) for level 100101 of stage 1.
//
// Stage 1's rows: 101 box (raw patty 1 to the grills), 102 grill (1 -> patty 2, cook 8 s, burn 6 s;
// upgrade level 2: cook 5 s, batch 3), 103 plates (group of four, two open at level 1; patty -> burger
// 3), 104 cheese topping (burger -> cheeseburger 5, opens at 100301), 105 batch-2 box, 106 cola machine
// (automatic, 5 s), 107 manual press (3 s, burns after 4 s, hands raw patty on), 108 three odd method
// types, 109 bin, 110 grill that never burns (10 s), 111 two-input cooker, 112/113 and 114/115 chains,
// 116 a missing template, 117 a template without a station, 118 a grill that opens at 999999, 119 a box
// that puts a patty straight onto a plate, 120 a box handing raw patties to 112. Food prices: raw patty 10 (12 at level
// 2), cheese 4. The layout: box (1,1), grills (3,1) and (5,1), plates (4,3)+50, cheese (8,0), an empty area (7,2) and
// one naming a row that does not exist (9,2).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "data/save/GlobalData.h"
#include "data/save/LocalData.h"
#include "data/save/StageLocalDataManager.h"
#include "data/world/WorldDataManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/twod/Camera.h"
#include "level/LevelManager.h"
#include "level/cooking/LevelTaskManagement.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/rules/LevelResult.h"
#include "level/stage/StageManager.h"
#include "level/station/AreaBase.h"
#include "level/station/Content.h"

namespace stationtest {

/// A rule controller with just its score sheet (no customers, no level timeline).
class SheetController : public GameBehaviourController {
public:
    SheetController() { mLevelResult = std::make_shared<LevelResult>(); }
};

class StationFixture : public ::testing::Test {
protected:
    /// Frame length: exact in binary, 64 frames a second.
    static constexpr float kStep = 1.0f / 64;

    StationFixture() : oldRoot(engine::Resources::Root()) {
        engine::Log::SetEcho(false);
        engine::Resources::SetRoot(std::filesystem::path(KETTLEMOOR_TEST_DATA));
        engine::Screen::SetResolution(1080, 1920);
        e = std::make_unique<engine::Engine>();
        Kettlemoor::CommonFormManager::Init();
        DataManager* data = DataManager::Instance();
        data->Init();
        data->InitLocalData();
        if (GlobalData* global = data->GlobalDataAgent()) {
            global->StageId = 1;
            global->LevelId = 100101;
        }
        WorldDataManager::Instance()->Init();
        LevelManager::StageId = 1;
        LevelManager::LevelId = 100101;
        LevelManager::mGameController = std::make_unique<SheetController>();
    }
    ~StationFixture() override {
        LevelManager::mGameController.reset();
        e.reset();
        engine::Resources::SetRoot(oldRoot);
        engine::Log::SetEcho(true);
    }

    /// The level being played (the level manager's start reads it from the run state).
    void SetLevel(int levelId) {
        if (GlobalData* global = DataManager::Instance()->GlobalDataAgent()) global->LevelId = levelId;
        LevelManager::LevelId = levelId;
    }

    /// The game scene's objects; the level manager's start (next frame) loads the stage.
    void MakeScene() {
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        camera->orthographicSize = 960;
        engine::GameObject* root = engine::GameObject::Create("StageRoot");
        stage = root->AddComponent<StageManager>();
        engine::GameObject::Create("CookRoot", root->transform());
        lm = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        lm->IsFingerGestureEnable = true;  // as in a running level
    }
    /// MakeScene and the first frame: the stage is loaded and its stations have entered their first state.
    void LoadStage() {
        MakeScene();
        Tick();
        lm->ContentsUpdate(kStep);
    }

    /// A stage of the given station rows instead of the layout: area i + 1 on tile (4, 2 i + 1), one row each.
    void UseStations(const std::vector<int>& contentIds) {
        if (!lm) LoadStage();
        std::string areas;
        for (size_t i = 0; i < contentIds.size(); ++i) {
            if (i) areas += ",";
            areas += "{\"Id\": " + std::to_string(i + 1) + ", \"TilePos\": {\"x\": " + "4" +
                     ", \"y\": " + std::to_string(2 * i + 1) + "}, \"ContentId\": " + std::to_string(contentIds[i]) +
                     "}";
        }
        stage->StageInfo = std::make_unique<StageInfoData>();
        stage->StageInfo->Load(R"({"TileWidth": 100, "TileHeight": 100, "StageWidth": 10, "StageHeight": 16,
            "AreaDataList": [)" +
                               areas + "]}");
        stage->ReloadContents();
        lm->ContentsUpdate(kStep);
    }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) e->Tick(kStep);
    }
    /// One running level frame: the level manager's frame (one tap task), then every station.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            e->Tick(kStep);
            if (!lm->IsPauseGame()) lm->ContentsUpdate(kStep);
        }
    }
    void Seconds(float seconds) { Frame(static_cast<int>(std::lround(seconds / kStep))); }

    AreaBase* Area(int id) const { return stage->GetArea(id); }
    Content* Station(int areaId) const { return Area(areaId) ? Area(areaId)->CookContent() : nullptr; }
    /// The world point of an area's station (its tile plus offset).
    engine::Vector3 At(int areaId) const { return Station(areaId)->transform()->position(); }
    /// A tap on the stage at a world point, as the level manager routes it.
    void TapAt(const engine::Vector3& world) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        engine::Gesture g;
        g.position = {screen.x, screen.y};
        lm->OnFingerDown(g);
        lm->OnFingerUp(g);
    }
    void Tap(int areaId) { TapAt(At(areaId)); }

    StageLocalData* Save() const {
        return DataManager::CurrentLocalData()->StageLocalDataManagerAgent()->GetData(1, true);
    }
    LevelResult* Result() const { return LevelManager::mGameController->GetLevelResult(); }

    std::filesystem::path oldRoot;
    std::unique_ptr<engine::Engine> e;
    engine::LogCapture log;
    engine::Camera* camera = nullptr;
    StageManager* stage = nullptr;
    LevelManager* lm = nullptr;
};

}  // namespace stationtest
