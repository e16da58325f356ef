/*
 * Converts a record of gained or used props into Zov payload text, after checking that the record
 * has the right type.
 */
#include "app/analytics/ActionZov_PropsChange.h"

#include "app/analytics/ChannelEventData_PropsChange.h"
#include "app/analytics/ZovPayload.h"
#include "engine/Log.h"

nlohmann::ordered_json ActionZov_PropsChange::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["change_type"] = change_type;
    // The optional texts go through ZovPayload::Value, while the plain numbers are written
    // directly.
    j["type"] = ZovPayload::Value(type);
    j["num"] = num;
    j["source"] = ZovPayload::Value(source);
    j["level"] = level;
    return j;
}

std::string ActionZov_PropsChange::GetEventAction(const IChannelEventData* eventData) {
    const auto* data = dynamic_cast<const ChannelEventData_PropsChange*>(eventData);
    if (!data) {
        engine::Log::Error("ActionZov_PropsChange: the event data is not a ChannelEventData_PropsChange");
        return {};
    }
    ActionZov_PropsChange action;
    // Sent as a number, so the values of the enum are part of the payload: 0 for use, 1 for get.
    action.change_type = static_cast<int>(data->ChangeType);
    action.type = data->PropType;
    action.num = data->mNum;
    action.source = data->Source;
    action.level = data->Level;
    return ZovPayload::Text(action.ToJson());
}
