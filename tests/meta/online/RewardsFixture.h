#pragma once
// The reward features' tests run on the main menu's shared fixture, their popups on the top-window root.
#include "meta/online/OnlineManager.h"
#include "tests/meta/MetaFixture.h"

namespace rewardstest {
using namespace metatest;

class RewardsFixture : public MetaFixture {
protected:
    RewardsFixture() : MetaFixture(UIRootType::TopWindow) {}

    /// The online-time manager on its own object, started.
    OnlineManager* MakeOnlineManager() {
        engine::GameObject* go = engine::GameObject::Create("OnlineManager");
        OnlineManager* online = go->AddComponent<OnlineManager>();
        frames.Frames(0);
        if (!online->GetOnlineSystem(OnlineType::OnlineReward)) online->Init();
        return online;
    }
};

}  // namespace rewardstest
