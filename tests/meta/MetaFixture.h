#pragma once
// The main menu's windows as the game runs them: the shipped tables, configurations and templates (plus a
// plain reward popup that records how it was opened), a fresh save in the engine's store, the window
// manager, and a scripted host behind the advertisement manager whose rewarded advertisements grant,
// are skipped, or are not loaded, as the test says. The tabs open on the window root; popups
// (rewards, wheel, boxes, shop) on the top-window root, as the main scene registers them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/ads/AdManager.h"
#include "app/analytics/BuildConfig.h"
#include "app/host/SSPManager.h"
#include "app/resources/ResourcesManager.h"
#include "app/ui/UIManager.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "data/world/WorldDataManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/host/ScriptedHost.h"
#include "engine/render/SortingLayers.h"
#include "framework/timer/TimerSys.h"
#include "meta/menu/UIGetReward.h"
#include "tests/common/FrameStepper.h"

namespace metatest {

using namespace std::chrono;

/// How the reward popup was opened.
struct PopupOpen {
    std::vector<int> rewardIds;
    int multiple = 0;
    bool unlockLevel = true;
};
inline std::vector<PopupOpen>& PopupOpens() {
    static std::vector<PopupOpen> opens;
    return opens;
}

/// The reward popup without its own view: it notes its parameters and closes when the test says.
class RecordingRewardPopup : public UIGetReward {
public:
    void OnShow(const WindowParams& params) override {
        UIGetReward::OnShow(params);
        PopupOpen open;
        if (const auto* ids = GetParam<std::vector<int>>(params, 0)) open.rewardIds = *ids;
        open.multiple = GetParamOr<int>(params, 1, 0);
        open.unlockLevel = GetParamOr<bool>(params, 2, true);
        PopupOpens().push_back(open);
    }
};

enum class AdFill { Fill, NoFill };
enum class AdReward { Grant, Skip };

class MetaFixture : public ::testing::Test {
protected:
    /// D: the first start, 2025-03-10 09:00 local (UTC here).
    static engine::Clock::TimePoint FirstStart() { return sys_days{2025y / March / 10} + hours(9); }

    explicit MetaFixture(UIRootType windowRoot = UIRootType::Window) : clock(FirstStart()), windowRoot(windowRoot) {}

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::HostMessages::Clear();
        engine::SortingLayers::Reset();
        engine::Screen::SetResolution(1080, 1920);
        engine::Clock::SetSource(&clock);
        PopupOpens().clear();
        MakeAssets();
        TimerSys::Instance()->Clear();
        Kettlemoor::CommonFormManager::Init();
        Start();

        engine::GameObject* managerObj = engine::Instantiate(engine::Template::Load("UI/UIManager"));
        ASSERT_NE(managerObj, nullptr);
        manager = managerObj->GetComponent<UIManager>();
        ASSERT_NE(manager, nullptr);
        ResourcesManager::Instance();
        manager->Register<RecordingRewardPopup>(UIRootType::TopWindow, "UIGetRewardPanel");

        engine::GameObject* bridgeObj = engine::GameObject::Create("SSPManager");
        SSPManager* bridge = bridgeObj->AddComponent<SSPManager>();
        buildConfig = std::make_shared<BuildConfig>();
        buildConfig->ChannelType = ChannelEnum::Zov;
        bridge->BuildConfigAgent = buildConfig;
        bridgeObj->AddComponent<AdManager>();
        SetAds(AdFill::Fill, AdReward::Grant);
        host.SetBoolResult("isInterstitialLoaded", true);
        frames.Frames(1);
        host.ClearCalls();
    }
    void TearDown() override {
        TimerSys::Instance()->Clear();
        engine::Resources::SetRoot(oldRoot);
        engine::Resources::ClearCache();
        std::filesystem::remove_all(root);
        engine::Clock::SetSource(nullptr);
        engine::HostMessages::Clear();
        engine::Log::SetEcho(true);
        PopupOpens().clear();
    }

    /// A start of the game: the save records are loaded (and the daily states brought to the clock's day).
    void Start() {
        DataManager* data = DataManager::Instance();
        data->Init();
        data->InitLocalData();
        WorldDataManager::Instance()->Init();
    }
    /// The save pass, as at the end of a frame.
    void Save() { DataManager::Instance()->LocalDataUpdate(); }

    /// What the host does with a rewarded advertisement.
    void SetAds(AdFill fill, AdReward reward) {
        host.SetBoolResult("isRewardLoaded", fill == AdFill::Fill);
        host.OnCall("showRewardAd", [this, reward](const engine::HostArgs&) {
            host.SendMessage(reward == AdReward::Grant ? "GetReward" : "RewardClose");
            if (reward == AdReward::Grant) host.SendMessage("RewardClose");
        });
    }

    template <class W>
    W* Open(const std::string& name) {
        manager->Register<W>(windowRoot, name);
        auto* window = dynamic_cast<W*>(manager->OpenWindow(windowRoot, name, true));
        EXPECT_NE(window, nullptr) << name;
        return window;
    }
    void Hide(const std::string& name) { manager->CloseWindow(windowRoot, name, true, false); }
    void ClosePopup() { manager->CloseWindow(UIRootType::TopWindow, "UIGetRewardPanel", true, false); }

    LocalData& Data() { return *DataManager::CurrentLocalData(); }
    int Coins() { return Data().CurrencyLocalDataAgent()->Coin(); }
    int Diamonds() { return Data().CurrencyLocalDataAgent()->Diamond(); }
    int Stock(int propId) {
        const PropLocalData* stock = Data().PropLocalDataManagerAgent()->GetData(propId);
        return stock ? stock->RemainCount() : -999;
    }
    size_t Calls(const std::string& method) const { return host.CallCount(method); }

    engine::ManualClock clock;
    UIRootType windowRoot;
    engine::Engine e;
    engine::ScriptedHost host;
    engine::LogCapture log;
    testkit::FrameStepper frames{testkit::kFrameStep, [] { TimerSys::Instance()->Update(); }};
    std::shared_ptr<BuildConfig> buildConfig;
    UIManager* manager = nullptr;
    std::filesystem::path oldRoot = engine::Resources::Root();
    std::filesystem::path root;

private:
    /// The shipped assets mirrored into a scratch folder (folders made, files linked), plus the plain
    /// reward popup's template.
    void MakeAssets() {
        namespace fs = std::filesystem;
        const fs::path shipped = KETTLEMOOR_ASSETS_DIR;
        root = fs::temp_directory_path() / ("km-meta-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
            const fs::path target = root / fs::relative(entry.path(), shipped);
            if (entry.is_directory())
                fs::create_directories(target);
            else
                fs::create_symlink(entry.path(), target);
        }
        Override("UI/Panel/UIGetRewardPanel.json",
                 R"({"name": "UIGetRewardPanel", "active": false, "components": [{"type": "RectTransform",
                  "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}, "sizeDelta": {"x": 0, "y": 0}}]})");
        engine::Resources::SetRoot(root);
        engine::Resources::ClearCache();
    }

protected:
    /// Puts a file of the test's own in place of the shipped one (or beside them).
    void Override(const std::string& relative, const std::string& text) {
        const std::filesystem::path file = root / relative;
        std::filesystem::remove(file);
        std::ofstream(file) << text;
        engine::Resources::ClearCache();
    }
};

}  // namespace metatest
