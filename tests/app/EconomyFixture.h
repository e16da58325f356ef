#pragma once
// A running engine with a settable wall clock, the small "economy" tables (tests/app/data/economy), a
// fresh player's save loaded by the data manager, the energy service bound, and a scripted host behind
// the bridge and advertisement manager on the Zov channel, so analytics records can be read back.
//
// Tables: prop 3 energy (Value 5), 4 infinite energy (600 s), 11-14 game props (11 open, 12 opens at
// 100201, 13 in stage 2, 14 at 100301), 20 gift pack "101:2_205:1", 21 a pack holding itself, 24/25
// packs holding each other; rewards 101 = 50 coins, 102 = 10 diamonds, 205 = one prop 11; shop 1 =
// 2 × energy for 20 diamonds (the energy offer), 2 = prop 11 for 15 diamonds, 3 = 2 × prop 12 for 300
// coins. Energy: max 30, cost 5, one point per 300 s.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/ads/AdManager.h"
#include "app/analytics/BuildConfig.h"
#include "app/economy/PlayerEnergyManager.h"
#include "app/economy/PropManager.h"
#include "app/event/ResEnergyChangeEvent.h"
#include "app/host/SSPManager.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "data/world/WorldDataManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/host/ScriptedHost.h"
#include "framework/event/EventManager.h"
#include "framework/timer/TimerSys.h"

namespace econtest {

using namespace std::chrono;

class EconomyFixture : public ::testing::Test {
protected:
    /// Frame length; exact in binary, so four frames make a second of game time.
    float step = 0.25f;

    EconomyFixture() : clock(sys_days{2024y / March / 5} + hours(9)), oldRoot(engine::Resources::Root()) {
        engine::Log::SetEcho(false);
        engine::HostMessages::Clear();
        engine::Clock::SetSource(&clock);
        engine::Resources::SetRoot(std::filesystem::path(KETTLEMOOR_TEST_DATA) / "economy");
        TimerSys::Instance()->Clear();
        Kettlemoor::CommonFormManager::Init();
        DataManager* data = DataManager::Instance();
        data->Init();
        data->InitLocalData();
        WorldDataManager::Instance()->Init();
        energy->Init();

        engine::GameObject* go = engine::GameObject::Create("SSPManager");
        SSPManager* bridge = go->AddComponent<SSPManager>();
        buildConfig = std::make_shared<BuildConfig>();
        buildConfig->ChannelType = ChannelEnum::Zov;
        bridge->BuildConfigAgent = buildConfig;
        go->AddComponent<AdManager>();
        Tick();  // start steps: the bridge picks its channel
        host.ClearCalls();
    }
    ~EconomyFixture() override {
        energy->StopRecoverEnergyCountDown();
        energy->OnDestroy();
        Kettlemoor::PropManager::Instance()->SetRunningLevelIdSource(nullptr);
        TimerSys::Instance()->Clear();
        engine::Resources::SetRoot(oldRoot);
        engine::Clock::SetSource(nullptr);
        engine::HostMessages::Clear();
        engine::Log::SetEcho(true);
    }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            e.Tick(step);
            TimerSys::Instance()->Update();
        }
    }
    /// Wall clock and game time move on together, a second at a time; the timer runs every frame.
    void PlaySeconds(int seconds) {
        for (int s = 0; s < seconds; ++s) {
            clock.Advance(std::chrono::seconds(1));
            Tick(static_cast<int>(1 / step));
        }
    }
    /// The game closed (or suspended) for a while: only the wall clock moves.
    void Away(std::chrono::seconds span) { clock.Advance(span); }

    LocalData& Data() { return *DataManager::CurrentLocalData(); }
    EnergyLocalData& EnergyRecord() { return *Data().EnergyLocalDataAgent(); }
    CurrencyLocalData& Currency() { return *Data().CurrencyLocalDataAgent(); }
    int Stock(int propId) {
        const PropLocalData* stock = Kettlemoor::PropManager::Instance()->GetPropLocalData(propId);
        return stock ? stock->RemainCount() : -999;
    }
    /// Seconds since the record's LastEnergyReduceTime.
    double SinceLastReduce() { return (DateTime::Now() - EnergyRecord().LastEnergyReduceTime()).TotalSeconds(); }

    /// Lines of that level with exactly that text.
    size_t LogCount(engine::LogLevel level, const std::string& text) const {
        size_t n = 0;
        for (const engine::LogLine& line : log.Lines()) n += line.level == level && line.text == text;
        return n;
    }

    /// The payloads of the "props_change" analytics records sent so far, in order.
    std::vector<std::string> PropsChangePayloads() const {
        std::vector<std::string> out;
        for (const auto& call : host.calls()) {
            if (call.method != "RecordBrevantonEvent" || call.args.size() < 2) continue;
            const auto* name = std::get_if<std::string>(&call.args[0]);
            const auto* payload = std::get_if<std::string>(&call.args[1]);
            if (name && payload && *name == "props_change") out.push_back(*payload);
        }
        return out;
    }

    engine::ManualClock clock;
    std::filesystem::path oldRoot;
    engine::Engine e;
    engine::ScriptedHost host;
    engine::LogCapture log;
    std::shared_ptr<BuildConfig> buildConfig;
    Kettlemoor::PlayerEnergyManager* energy = Kettlemoor::PlayerEnergyManager::Instance();
};

}  // namespace econtest
