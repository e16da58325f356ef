#pragma once

#include <optional>
#include <string>
#include <utility>

#include "app/analytics/IChannelEventData.h"

/// A guide ended.
class ChannelEventData_TutorialEnd : public IChannelEventData {
public:
    int Level = 0;
    std::optional<std::string> Action;  // the guide row's note; absent until set

    ChannelEventData_TutorialEnd& SetLevel(int value) {
        Level = value;
        return *this;
    }
    ChannelEventData_TutorialEnd& SetAction(std::optional<std::string> value) {
        Action = std::move(value);
        return *this;
    }
};
