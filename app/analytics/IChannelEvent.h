/*
 * Defines the calls through which analytics events reach a channel: the two start events carry
 * nothing, the others a record by pointer to its base type. The static type does not tell which
 * record came, so an implementation that reads fields must establish the kind itself and cope with
 * null.
 */
#pragma once

#include "app/analytics/IChannelEventData.h"

/// One channel's way of recording analytics. A missing record is passed as null.
class IChannelEvent {
public:
    virtual ~IChannelEvent() = default;
    virtual void SendEvent_AppStart() = 0;
    virtual void SendEvent_GameStart() = 0;
    virtual void SendEvent_TutorialBegin(const IChannelEventData* eventData) = 0;
    virtual void SendEvent_TutorialEnd(const IChannelEventData* eventData) = 0;
    virtual void SendEvent_LevelBegin(const IChannelEventData* eventData) = 0;
    virtual void SendEvent_LevelEnd(const IChannelEventData* eventData) = 0;
    virtual void SendEvent_LevelReward(const IChannelEventData* eventData) = 0;
    virtual void SendEvent_PropsChange(const IChannelEventData* eventData) = 0;
    virtual void SendEvent_ActivityCommonClick(const IChannelEventData* eventData) = 0;
};
