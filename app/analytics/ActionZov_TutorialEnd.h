#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/analytics/IChannelEventData.h"

/// The "tutorial_end" payload of the Zov channels; field names are the JSON keys, in wire order.
class ActionZov_TutorialEnd {
public:
    int level = 0;
    std::optional<std::string> action;
    /// The payload object, keys in field order.
    nlohmann::ordered_json ToJson() const;
    /// The JSON text of a tutorial-end record; empty, with an error line, for any other record.
    static std::string GetEventAction(const IChannelEventData* eventData);
};
