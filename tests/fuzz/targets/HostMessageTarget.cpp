// A message from the host ("receiver\nmethod\nargument"), posted and delivered at the next frame; the
// argument is also the host's answer to the memory query.
#include <memory>
#include <string>

#include "app/analytics/BuildConfig.h"
#include "app/host/SSPManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/host/HostBridge.h"
#include "engine/host/ScriptedHost.h"
#include "tests/fuzz/FuzzEntries.h"

namespace {

void HostMessage(const uint8_t* data, size_t size) {
    engine::Engine& world = fuzz::World();
    engine::ScriptedHost host;  // a new one each time: it records every call
    static SSPManager* bridge = [] {
        engine::GameObject* go = engine::GameObject::Create("SSPManager");
        engine::DontDestroyOnLoad(go);
        auto* manager = go->AddComponent<SSPManager>();
        auto config = std::make_shared<BuildConfig>();
        config->ChannelType = ChannelEnum::Zov;
        manager->BuildConfigAgent = config;
        return manager;
    }();
    const std::string text = fuzz::Text(data, size);
    const size_t first = text.find('\n');
    const size_t second = first == std::string::npos ? std::string::npos : text.find('\n', first + 1);
    std::string receiver = text.substr(0, first);
    const std::string method =
        first == std::string::npos
            ? std::string()
            : text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    const std::string argument = second == std::string::npos ? std::string() : text.substr(second + 1);
    if (receiver.empty()) receiver = "SSPManager";
    engine::HostMessages::Post(receiver, method, argument);
    world.Tick(1.0f / 60);
    host.SetStringResult("system_available_app_total", argument);
    (void)bridge->GetMemoryInfo();
    engine::HostMessages::Clear();
}

const bool kRegistered = fuzz::Register("host_message", HostMessage);

}  // namespace
