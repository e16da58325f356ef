#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/analytics/IChannelEventData.h"

/// The "activity_common_click" payload of the Zov channels; field names are the JSON keys, in wire order.
class ActionZov_ActivityCommonClick {
public:
    std::optional<std::string> type;
    /// The payload object, keys in field order.
    nlohmann::ordered_json ToJson() const;
    /// The JSON text of a activity-click record; empty, with an error line, for any other record.
    static std::string GetEventAction(const IChannelEventData* eventData);
};
