#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/analytics/IChannelEventData.h"

/// The "props_change" payload of the Zov channels; field names are the JSON keys, in wire order.
class ActionZov_PropsChange {
public:
    int change_type = 0;  // 0 use, 1 get
    std::optional<std::string> type;
    int num = 0;
    std::optional<std::string> source;
    int level = 0;
    /// The payload object, keys in field order.
    nlohmann::ordered_json ToJson() const;
    /// The JSON text of a props-change record; empty, with an error line, for any other record.
    static std::string GetEventAction(const IChannelEventData* eventData);
};
