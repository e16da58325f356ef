#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/analytics/IChannelEventData.h"

/// The "level_end" payload of the Zov channels; field names are the JSON keys, in wire order.
class ActionZov_LevelEnd {
public:
    int level = 0;
    int result = 0;  // 0 fail, 1 win
    int time = 0;
    int resurrection_times = 0;
    /// The payload object, keys in field order.
    nlohmann::ordered_json ToJson() const;
    /// The JSON text of a level-end record; empty, with an error line, for any other record.
    static std::string GetEventAction(const IChannelEventData* eventData);
};
