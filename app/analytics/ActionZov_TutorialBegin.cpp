/*
 * Converts a tutorial-begin record into Zov payload text, with the level as its only key.
 */
#include "app/analytics/ActionZov_TutorialBegin.h"

#include "app/analytics/ChannelEventData_TutorialBegin.h"
#include "app/analytics/ZovPayload.h"
#include "engine/Log.h"

nlohmann::ordered_json ActionZov_TutorialBegin::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["level"] = level;
    return j;
}

std::string ActionZov_TutorialBegin::GetEventAction(const IChannelEventData* eventData) {
    const auto* data = dynamic_cast<const ChannelEventData_TutorialBegin*>(eventData);
    // An empty result signals a null or foreign record; a valid one yields an object even for
    // level 0.
    if (!data) {
        engine::Log::Error("ActionZov_TutorialBegin: the event data is not a ChannelEventData_TutorialBegin");
        return {};
    }
    ActionZov_TutorialBegin action;
    action.level = data->Level;
    return ZovPayload::Text(action.ToJson());
}
