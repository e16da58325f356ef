#pragma once

#include <optional>
#include <string>
#include <utility>

#include "app/analytics/IChannelEventData.h"

/// A menu entry was clicked ("Reward", "Daily", "Task", "Shop").
class ChannelEventData_ActivityCommonClick : public IChannelEventData {
public:
    std::optional<std::string> ActioniType;

    ChannelEventData_ActivityCommonClick& SetActioniType(std::optional<std::string> value) {
        ActioniType = std::move(value);
        return *this;
    }
};
