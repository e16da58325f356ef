/*
 * Implements every event as an empty body, so a caller can send events without asking whether this
 * channel records them. The record pointers are unnamed and never read, which makes null
 * acceptable here.
 */
#pragma once

#include "app/analytics/IChannelEvent.h"

/// The Jelk channel records nothing.
class JelkEvent : public IChannelEvent {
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
};
