#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/analytics/IChannelEventData.h"

/// The "level_begin" payload of the Zov channels; field names are the JSON keys, in wire order.
class ActionZov_LevelBegin {
public:
    int level = 0;
    /// The payload object, keys in field order.
    nlohmann::ordered_json ToJson() const;
    /// The JSON text of a level-begin record; empty, with an error line, for any other record.
    static std::string GetEventAction(const IChannelEventData* eventData);
};
