/*
 * Converts a tutorial-end record into Zov payload text holding the level and an optional action.
 */
#include "app/analytics/ActionZov_TutorialEnd.h"

#include "app/analytics/ChannelEventData_TutorialEnd.h"
#include "app/analytics/ZovPayload.h"
#include "engine/Log.h"

nlohmann::ordered_json ActionZov_TutorialEnd::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["level"] = level;
    // The action is optional, so ZovPayload::Value turns it into JSON; the key itself is written
    // in either case.
    j["action"] = ZovPayload::Value(action);
    return j;
}

std::string ActionZov_TutorialEnd::GetEventAction(const IChannelEventData* eventData) {
    const auto* data = dynamic_cast<const ChannelEventData_TutorialEnd*>(eventData);
    if (!data) {
        engine::Log::Error("ActionZov_TutorialEnd: the event data is not a ChannelEventData_TutorialEnd");
        return {};
    }
    ActionZov_TutorialEnd action;
    action.level = data->Level;
    action.action = data->Action;
    return ZovPayload::Text(action.ToJson());
}
