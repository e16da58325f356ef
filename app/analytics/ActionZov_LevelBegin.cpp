/*
 * Converts a level-begin record into Zov payload text; level 7 becomes an object whose "level" is
 * 7.
 */
#include "app/analytics/ActionZov_LevelBegin.h"

#include "app/analytics/ChannelEventData_LevelBegin.h"
#include "app/analytics/ZovPayload.h"
#include "engine/Log.h"

nlohmann::ordered_json ActionZov_LevelBegin::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["level"] = level;
    return j;
}

std::string ActionZov_LevelBegin::GetEventAction(const IChannelEventData* eventData) {
    const auto* data = dynamic_cast<const ChannelEventData_LevelBegin*>(eventData);
    // Both null and a record of another type arrive here, so callers must expect an empty string.
    if (!data) {
        engine::Log::Error("ActionZov_LevelBegin: the event data is not a ChannelEventData_LevelBegin");
        return {};
    }
    ActionZov_LevelBegin action;
    action.level = data->Level;
    return ZovPayload::Text(action.ToJson());
}
