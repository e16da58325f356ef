#pragma once

#include <string>

#include "app/analytics/IChannelEventData.h"

/// A level started.
class ChannelEventData_LevelBegin : public IChannelEventData {
public:
    int Level = 0;  // level id

    ChannelEventData_LevelBegin& SetLevel(int value) {
        Level = value;
        return *this;
    }
    /// Writes tag + " : " + data to the log.
    void DataDebug(const std::string& tag, const std::string& data) const;
};
