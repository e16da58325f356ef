#pragma once

#include <string>

#include "app/analytics/IChannelEvent.h"

/// Zov channels: each data event goes to the host as "RecordBrevantonEvent" with a JSON payload.
class ZovEvent : public IChannelEvent {
public:
    void SendEvent_AppStart() override;
    void SendEvent_GameStart() override;
    void SendEvent_LevelBegin(const IChannelEventData* eventData) override;
    void SendEvent_LevelEnd(const IChannelEventData* eventData) override;
    void SendEvent_LevelReward(const IChannelEventData* eventData) override;
    void SendEvent_TutorialBegin(const IChannelEventData* eventData) override;
    void SendEvent_TutorialEnd(const IChannelEventData* eventData) override;
    void SendEvent_PropsChange(const IChannelEventData* eventData) override;
    void SendEvent_ActivityCommonClick(const IChannelEventData* eventData) override;

    /// "RecordBrevantonEvent" with the three texts; skipped silently without a bridge or host.
    static void SendZovEvent(const std::string& eventName, const std::string& param1, const std::string& param2);
};
