#pragma once
// The level windows with their shipped templates, in a running game: a few extra level rows (a node of
// three ranks, a hard coin level with a key and diamonds, a level without a timeline), the level-select
// window opened on a node the test builds, and reading of the analytics the host receives.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/economy/PlayerEnergyManager.h"
#include "app/economy/PropManager.h"
#include "app/event/SSP_RewardAdSuccessEvent.h"
#include "app/ui/UIManager.h"
#include "data/save/CurrencyLocalData.h"
#include "data/save/DateTime.h"
#include "data/save/EnergyLocalData.h"
#include "data/save/KeyTaskLocalData.h"
#include "data/save/LocalData.h"
#include "data/save/PropLocalData.h"
#include "data/save/StageLocalDataManager.h"
#include "data/world/WorldDataManager.h"
#include "data/world/WorldLevelDataInfo.h"
#include "data/world/WorldStageDataInfo.h"
#include "engine/host/HostBridge.h"
#include "framework/event/EventManager.h"
#include "framework/ui/ConStrUI.h"
#include "level/widget/UIPropItem.h"
#include "level/widget/UIRequirementItem.h"
#include "level/window/UILevelSelected.h"
#include "tests/level/LevelFixture.h"

namespace leveltest {

class LevelWindowFixture : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        namespace fs = std::filesystem;
        const fs::path stage = root / "Settings/Stages/Json/Stage1";
        nlohmann::json levels = nlohmann::json::parse(std::ifstream(stage / "FormLevel.json"));
        auto row = [](int id, int level, int mode, int goal, int goalValue, int time, int condition, bool hard,
                      bool key, int diamonds) {
            return nlohmann::json{{"Id", id},
                                  {"Level", level},
                                  {"Mode", mode},
                                  {"Goal", goal},
                                  {"GoalValue", goalValue},
                                  {"TimeLimit", time},
                                  {"FailureConditionsId", condition},
                                  {"PatienceLevelDefault", 0},
                                  {"IsHardLevel", hard},
                                  {"HasKey", key},
                                  {"BonusDiamond", diamonds}};
        };
        // Node 6: a hard count-limit coin level (no burn, key, 5 diamonds), a dish level and a like level.
        levels["DataList"].push_back(row(100601, 6, 0, 1, 500, 0, 3, true, true, 5));
        levels["DataList"].push_back(row(100602, 6, 1, 2, 10, 90, 1, false, false, 0));
        levels["DataList"].push_back(row(100603, 6, 0, 3, 4, 0, 2, false, false, 0));
        levels["DataList"].push_back(row(100604, 6, 0, 1, 50, 0, 0, false, false, 0));  // no timeline
        std::ofstream(stage / "FormLevel.json") << levels.dump();
        nlohmann::json timeline = nlohmann::json::parse(std::ifstream(stage / "FormTimeline.json"));
        for (int id : {100601, 100602, 100603}) {
            nlohmann::json nodes = nlohmann::json::array();
            for (int i = 0; i < 4; ++i) nodes.push_back({{"Time", 1.0 + i}, {"CustomerId", 1}, {"FoodIdList", {1101}}});
            timeline["DataList"].push_back({{"Id", id}, {"LevelId", id}, {"TimeNodeDataList", nodes}});
        }
        std::ofstream(stage / "FormTimeline.json") << timeline.dump();
        // Fast cooking opens at a level of these tables (shipped: 100701).
        const fs::path propTable = root / "Settings/Common/Json/FormProp.json";
        nlohmann::json props = nlohmann::json::parse(std::ifstream(propTable));
        for (auto& prop : props["DataList"])
            if (prop["Id"] == 16) prop["OpenLevelId"] = 100601;
        std::ofstream(propTable) << props.dump();
    }
    void TearDown() override {
        UILevelSelected::SetSelectedNodeSource(nullptr);
        LevelFixture::TearDown();
    }

    // ------------------------------------------------------------ save and run state
    static LocalData* Local() { return DataManager::CurrentLocalData(); }
    static GlobalData* Run() { return DataManager::Current()->GlobalDataAgent(); }
    static StageLocalData* Stage1() { return Local()->StageLocalDataManagerAgent()->GetData(1, true); }
    static void SetPassed(int levelId, bool passed) { Stage1()->GetLevelLocalData(levelId).SetIsLevelPassed(passed); }
    static int Coins() { return Local()->CurrencyLocalDataAgent()->Coin(); }
    static int Diamonds() { return Local()->CurrencyLocalDataAgent()->Diamond(); }
    static int Keys() { return Local()->KeyTaskLocalDataAgent()->KeyCount(); }
    static int Energy() { return Kettlemoor::PlayerEnergyManager::Instance()->Energy(); }
    /// Energy as it stands now (no recovery time owed).
    static void SetEnergy(int value) {
        Kettlemoor::PlayerEnergyManager::Instance()->SetEnergy(value);
        if (EnergyLocalData* record = Local()->EnergyLocalDataAgent()) record->SetLastReduceTime(DateTime::Now());
    }
    static int Stock(int propId) {
        const PropLocalData* record = Kettlemoor::PropManager::Instance()->GetPropLocalData(propId);
        return record ? record->RemainCount() : -1;
    }
    static void SetStock(int propId, int count) {
        if (PropLocalData* record = Kettlemoor::PropManager::Instance()->GetPropLocalData(propId))
            record->SetRemainCount(count);
        else
            Kettlemoor::PropManager::Instance()->AddProp(propId, count);
    }
    static const LevelData* Row(int levelId) {
        return WorldDataManager::Instance()->GetWorldStageDataInfo(1)->GetLevelData(levelId);
    }

    // ------------------------------------------------------------ windows
    template <class T>
    static T* Find(const std::string& uiName, UIRootType root = UIRootType::Window) {
        return dynamic_cast<T*>(UIManager::Current()->FindWindow(root, uiName));
    }
    static bool Active(const engine::GameObject* go) { return go && go->activeSelf(); }
    static bool Active(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    template <class R>
    requires requires(const R& r) { r.Get(); }
    static bool Active(const R& ref) { return Active(ref.Get()); }
    static std::string TextOf(const engine::Text* text) { return text ? text->text() : "<none>"; }
    static std::string InfoOf(const UIRequirementItem* row) {
        return row && row->StrInfo ? TextOf(row->StrInfo->TextAgent()) : "<none>";
    }
    static bool Done(const UIRequirementItem* row) { return row && Active(row->ObjComplete.Get()); }

    /// The goal window, then the level at Running (its icons land and it closes by itself).
    void RunGoalWindowOut() {
        ASSERT_TRUE(TickUntil([] { return State() == LevelFsmState::Running; }, 600));
    }
    /// Opens the level-select window on a node of stage 1 made of those rows, in the started game.
    UILevelSelected* OpenLevelSelect(const std::vector<int>& rowIds, int level = 6) {
        node = std::make_unique<WorldLevelDataInfo>(level, 1);
        for (int id : rowIds) node->LevelDataList.push_back(Row(id));
        WorldLevelDataInfo* picked = node.get();
        UILevelSelected::SetSelectedNodeSource([picked] { return picked; });
        UIManager* ui = UIManager::Current();
        if (!ui->GetRoot(UIRootType::TopWindow)->IsRegistered(ConStrUI::LevelSelectedPanel))
            ui->Register<UILevelSelected>(UIRootType::TopWindow, ConStrUI::LevelSelectedPanel);
        ui->CloseWindow(UIRootType::TopWindow, ConStrUI::LevelSelectedPanel, true, false);
        auto* window =
            dynamic_cast<UILevelSelected*>(ui->OpenWindow(UIRootType::TopWindow, ConStrUI::LevelSelectedPanel));
        Tick(30);  // its show clip
        return window;
    }
    /// Starts the game with the world loaded, outside a level.
    void StartWithWorld() {
        StartGame();
        WorldDataManager::Instance()->Init();
    }

    /// The payloads of one analytics event the host received, in order.
    std::vector<std::string> Events(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& call : host.calls()) {
            if (call.method != "RecordBrevantonEvent") continue;
            const std::string args = engine::FormatHostArgs(call.args);
            if (args.find("\"" + name + "\"") != std::string::npos) out.push_back(args);
        }
        return out;
    }
    static void RewardAd(RewardAdEnum kind) {
        EventManager::Instance()->TriggerEvent<Kettlemoor::SSP_RewardAdSuccessEvent>()->Data(kind).Trigger();
    }

    std::unique_ptr<WorldLevelDataInfo> node;
};

}  // namespace leveltest
