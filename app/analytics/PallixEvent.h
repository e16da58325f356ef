#pragma once

#include <string>

#include "app/analytics/IChannelEvent.h"

/// Pallix channels only initialise the host's analytics with the application version at start.
class PallixEvent : public IChannelEvent {
public:
    void SendEvent_AppStart() override;
    void SendEvent_GameStart() override {}
    void SendEvent_LevelBegin(const IChannelEventData*) override {}
    void SendEvent_LevelEnd(const IChannelEventData*) override {}
    void SendEvent_LevelReward(const IChannelEventData*) override {}
    void SendEvent_TutorialBegin(const IChannelEventData*) override {}
    void SendEvent_TutorialEnd(const IChannelEventData*) override {}
    void SendEvent_PropsChange(const IChannelEventData*) override {}
    void SendEvent_ActivityCommonClick(const IChannelEventData*) override {}

    /// "initGameAnalytics" with the version text; skipped silently without a bridge or host.
    static void InitGameAnalytics(const std::string& buildVersion);
};
