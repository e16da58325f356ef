/*
 * Turns channel events into host calls that carry an event name and up to two texts. Each data
 * event goes through one helper, which checks the record, has the matching action class build the
 * payload text and passes the result on. Game start skips the helper because it has no record, and
 * app start sends nothing. The host is looked up anew for each call, so no state is kept between
 * events.
 */
#include "app/analytics/ZovEvent.h"

#include "app/analytics/ActionZov_ActivityCommonClick.h"
#include "app/analytics/ActionZov_LevelBegin.h"
#include "app/analytics/ActionZov_LevelEnd.h"
#include "app/analytics/ActionZov_LevelReward.h"
#include "app/analytics/ActionZov_PropsChange.h"
#include "app/analytics/ActionZov_TutorialBegin.h"
#include "app/analytics/ActionZov_TutorialEnd.h"
#include "app/analytics/ZovEventAction.h"
#include "app/host/SSPManager.h"
#include "engine/Log.h"

namespace {

/// Sends one data event; a missing record logs `missing` and a payload that could not be made sends nothing.
void SendData(const char* eventName, const IChannelEventData* eventData, const char* missing,
              std::string (*getEventAction)(const IChannelEventData*)) {
    // Null is tested before the payload function runs. A null record at level end, for example,
    // logs the level-end message and sends nothing.
    if (!eventData) {
        engine::Log::Error(missing);
        return;
    }
    // The function gets only the base pointer, so the event name and the payload function passed
    // in must belong to the same kind of record.
    const std::string payload = getEventAction(eventData);
    if (payload.empty()) return;  // wrong record kind, already reported
    // Data events fill the first text with the payload and leave the second empty.
    ZovEvent::SendZovEvent(eventName, payload, "");
}

}  // namespace

void ZovEvent::SendEvent_AppStart() {}

// The event name alone carries the meaning here; both texts stay empty, and the empty-payload test
// of the helper does not apply.
void ZovEvent::SendEvent_GameStart() { SendZovEvent(ZovEventAction::GAME_START, "", ""); }

void ZovEvent::SendEvent_LevelBegin(const IChannelEventData* eventData) {
    SendData(ZovEventAction::LEVEL_BEGIN, eventData, "SendEvent_LevelBegin: No EventData!!!",
             &ActionZov_LevelBegin::GetEventAction);
}

void ZovEvent::SendEvent_LevelEnd(const IChannelEventData* eventData) {
    SendData(ZovEventAction::LEVEL_END, eventData, "SendEvent_LevelEnd: No EventData!!!",
             &ActionZov_LevelEnd::GetEventAction);
}

void ZovEvent::SendEvent_LevelReward(const IChannelEventData* eventData) {
    SendData(ZovEventAction::LEVEL_REWARD, eventData, "SendEvent_LevelReward: No EventData!!!",
             &ActionZov_LevelReward::GetEventAction);
}

void ZovEvent::SendEvent_TutorialBegin(const IChannelEventData* eventData) {
    SendData(ZovEventAction::TUTORIAL_BEGIN, eventData, "SendEvent_TutorialBegin: No EventData!!!",
             &ActionZov_TutorialBegin::GetEventAction);
}

void ZovEvent::SendEvent_TutorialEnd(const IChannelEventData* eventData) {
    SendData(ZovEventAction::TUTORIAL_END, eventData, "SendEvent_TutorialEnd: No EventData!!!",
             &ActionZov_TutorialEnd::GetEventAction);
}

void ZovEvent::SendEvent_PropsChange(const IChannelEventData* eventData) {
    SendData(ZovEventAction::PROPS_CHANGE, eventData, "SendEvent_PropsChange: No EventData!!!",
             &ActionZov_PropsChange::GetEventAction);
}

void ZovEvent::SendEvent_ActivityCommonClick(const IChannelEventData* eventData) {
    SendData(ZovEventAction::ACTIVITY_COMMON_CLICK, eventData, "SendEvent_ActivityCommonClick: No EventData!!!",
             &ActionZov_ActivityCommonClick::GetEventAction);
}

void ZovEvent::SendZovEvent(const std::string& eventName, const std::string& param1, const std::string& param2) {
    SSPManager* bridge = SSPManager::Instance();
    // A null bridge and a null host end the same way: the event is dropped, not queued for later.
    engine::HostBridge* host = bridge ? bridge->AndroidJo() : nullptr;
    if (!host) return;
    // The host takes the arguments by position: event name first, then the two texts.
    host->CallVoid("RecordBrevantonEvent", {eventName, param1, param2});
}
