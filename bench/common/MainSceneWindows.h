#pragma once
// A fresh player in the main scene's window manager: the shipped tables and templates (from a scratch
// mirror, with any stand-ins a benchmark asks for), the save's records, the host bridge with its
// advertisements and a manual clock at 2025-03-10 09:00. A benchmark registers its windows on `manager`,
// then calls Start.

#include <chrono>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/ads/AdManager.h"
#include "app/analytics/BuildConfig.h"
#include "app/host/SSPManager.h"
#include "app/resources/ResourcesManager.h"
#include "app/ui/UIManager.h"
#include "bench/common/ScratchAssets.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "data/world/WorldDataManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/host/ScriptedHost.h"

namespace benchkit {

class MainSceneWindows {
public:
    MainSceneWindows(const std::string& tag, std::initializer_list<const char*> standIns = {})
        : clock(std::chrono::sys_days{std::chrono::year{2025} / std::chrono::March / 10} + std::chrono::hours(9)),
          assets(tag) {
        engine::Log::SetEcho(false);
        engine::Clock::SetSource(&clock);
        engine::Screen::SetResolution(1080, 1920);
        for (const char* path : standIns) assets.StandIn(path);
        Kettlemoor::CommonFormManager::Init();
        DataManager::Instance()->Init();
        DataManager::Instance()->InitLocalData();
        WorldDataManager::Instance()->Init();
        manager = engine::Instantiate(engine::Template::Load("UI/UIManager"))->GetComponent<UIManager>();
        ResourcesManager::Instance();
        engine::GameObject* bridgeObj = engine::GameObject::Create("SSPManager");
        auto* bridge = bridgeObj->AddComponent<SSPManager>();
        config = std::make_shared<BuildConfig>();
        bridge->BuildConfigAgent = config;
        bridgeObj->AddComponent<AdManager>();
    }
    ~MainSceneWindows() { engine::Clock::SetSource(nullptr); }
    MainSceneWindows(const MainSceneWindows&) = delete;
    MainSceneWindows& operator=(const MainSceneWindows&) = delete;

    /// The first frames, once the windows are registered.
    void Start() { Tick(2); }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) e.Tick(1.0f / 60);
    }

    engine::ManualClock clock;
    engine::Engine e;
    engine::ScriptedHost host;
    ScratchAssets assets;
    std::shared_ptr<BuildConfig> config;
    UIManager* manager = nullptr;
};

}  // namespace benchkit
