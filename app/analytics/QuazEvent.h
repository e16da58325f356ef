/*
 * Leaves every interface event empty and offers level tracking beside it, as static calls that go
 * straight to the host. Sending a level event through the interface therefore tracks nothing.
 */
#pragma once

#include <string>

#include "app/analytics/IChannelEvent.h"

/// The Quaz channel records nothing through these events; its level tracking calls have no caller.
class QuazEvent : public IChannelEvent {
public:
    void SendEvent_AppStart() override {}
    void SendEvent_GameStart() override {}
    void SendEvent_LevelBegin(const IChannelEventData*) override {}
    void SendEvent_LevelEnd(const IChannelEventData*) override {}
    void SendEvent_LevelReward(const IChannelEventData*) override {}
    void SendEvent_TutorialBegin(const IChannelEventData*) override {}
    void SendEvent_TutorialEnd(const IChannelEventData*) override {}
    void SendEvent_PropsChange(const IChannelEventData*) override {}
    void SendEvent_ActivityCommonClick(const IChannelEventData*) override {}

    // These three need no channel object, and the level number travels as text.
    static void TrackGameLevelStart(const std::string& levelNumber);
    static void TrackGameLevelSuccessful(const std::string& levelNumber);
    static void TrackGameLevelFailed(const std::string& levelNumber);
};
