/*
 * Converts a level-end record into Zov payload text, copying the four values before ToJson writes
 * them.
 */
#include "app/analytics/ActionZov_LevelEnd.h"

#include "app/analytics/ChannelEventData_LevelEnd.h"
#include "app/analytics/ZovPayload.h"
#include "engine/Log.h"

nlohmann::ordered_json ActionZov_LevelEnd::ToJson() const {
    // An ordered object keeps insertion order, so moving these assignments changes the order on
    // the wire.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["level"] = level;
    j["result"] = result;
    j["time"] = time;
    j["resurrection_times"] = resurrection_times;
    return j;
}

std::string ActionZov_LevelEnd::GetEventAction(const IChannelEventData* eventData) {
    const auto* data = dynamic_cast<const ChannelEventData_LevelEnd*>(eventData);
    if (!data) {
        engine::Log::Error("ActionZov_LevelEnd: the event data is not a ChannelEventData_LevelEnd");
        return {};
    }
    ActionZov_LevelEnd action;
    action.level = data->Level;
    // The payload carries the enum's number, so renumbering LevelResultType would change the
    // reported data.
    action.result = static_cast<int>(data->LevelResult);
    action.time = data->Time;
    action.resurrection_times = data->Resurrection_times;
    return ZovPayload::Text(action.ToJson());
}
