/*
 * Converts a level-reward record into Zov payload text; only the reward count is sent, under the
 * key "num".
 */
#include "app/analytics/ActionZov_LevelReward.h"

#include "app/analytics/ChannelEventData_LevelReward.h"
#include "app/analytics/ZovPayload.h"
#include "engine/Log.h"

nlohmann::ordered_json ActionZov_LevelReward::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["num"] = num;
    return j;
}

std::string ActionZov_LevelReward::GetEventAction(const IChannelEventData* eventData) {
    const auto* data = dynamic_cast<const ChannelEventData_LevelReward*>(eventData);
    // The cast yields null for a null pointer as well as for another record type.
    if (!data) {
        engine::Log::Error("ActionZov_LevelReward: the event data is not a ChannelEventData_LevelReward");
        return {};
    }
    ActionZov_LevelReward action;
    action.num = data->RewardCount;
    return ZovPayload::Text(action.ToJson());
}
