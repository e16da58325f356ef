/*
 * Converts a menu-click record into Zov payload text: GetEventAction checks the record's type and
 * copies its field, then ToJson builds the object.
 */
#include "app/analytics/ActionZov_ActivityCommonClick.h"

#include "app/analytics/ChannelEventData_ActivityCommonClick.h"
#include "app/analytics/ZovPayload.h"
#include "engine/Log.h"

nlohmann::ordered_json ActionZov_ActivityCommonClick::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["type"] = ZovPayload::Value(type);
    return j;
}

std::string ActionZov_ActivityCommonClick::GetEventAction(const IChannelEventData* eventData) {
    const auto* data = dynamic_cast<const ChannelEventData_ActivityCommonClick*>(eventData);
    // A null pointer fails the cast too and ends in the same error and empty string.
    if (!data) {
        engine::Log::Error(
            "ActionZov_ActivityCommonClick: the event data is not a ChannelEventData_ActivityCommonClick");
        return {};
    }
    ActionZov_ActivityCommonClick action;
    action.type = data->ActioniType;
    return ZovPayload::Text(action.ToJson());
}
