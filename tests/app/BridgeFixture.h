#pragma once
// A running engine with a scripted host and a bridge object named as the host addresses it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/analytics/BuildConfig.h"
#include "app/host/SSPManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/host/ScriptedHost.h"

class BridgeFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 0.125f;  // exact in binary: 8 frames make a second

    void SetUp() override { engine::HostMessages::Clear(); }
    void TearDown() override { engine::HostMessages::Clear(); }

    /// The bridge on a new object "SSPManager"; with a build configuration of that channel unless told not to.
    SSPManager* MakeBridge(ChannelEnum channel = ChannelEnum::Zov, bool withConfig = true) {
        engine::GameObject* go = engine::GameObject::Create("SSPManager");
        SSPManager* bridge = go->AddComponent<SSPManager>();
        if (withConfig) {
            config = std::make_shared<BuildConfig>();
            config->ChannelType = channel;
            bridge->BuildConfigAgent = config;
        }
        return bridge;
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) e.Tick(kStep);
    }
    /// Steps until the game time reaches `seconds` (a multiple of the step).
    void TickUntil(float seconds) {
        while (engine::Time::time() < seconds) Tick();
    }
    /// Posts a host message and delivers it with one frame.
    void Send(const std::string& method, const std::string& argument = "") {
        host.SendMessage(method, argument);
        Tick();
    }

    engine::Engine e;
    engine::ScriptedHost host;
    std::shared_ptr<BuildConfig> config;
};
