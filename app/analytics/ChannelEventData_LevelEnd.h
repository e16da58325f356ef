/*
 * Carries the outcome of one level to the analytics channel. The setters return the record itself,
 * so calls can be chained.
 */
#pragma once

#include "app/analytics/IChannelEventData.h"
#include "app/analytics/LevelResultType.h"

/// A level ended, won or lost.
class ChannelEventData_LevelEnd : public IChannelEventData {
public:
    int Level = 0;
    // Starts as a loss, so a win has to be set explicitly.
    LevelResultType LevelResult = LevelResultType::Fail;
    int Time = 0;                // milliseconds the level ran
    int Resurrection_times = 0;  // extra chances used

    ChannelEventData_LevelEnd& SetLevel(int value) {
        Level = value;
        return *this;
    }
    ChannelEventData_LevelEnd& SetLevelResult(LevelResultType value) {
        LevelResult = value;
        return *this;
    }
    ChannelEventData_LevelEnd& SetTime(int value) {
        Time = value;
        return *this;
    }
    // Fills Resurrection_times, which the Zov payload sends as "resurrection_times".
    ChannelEventData_LevelEnd& SetResurrectionTimes(int value) {
        Resurrection_times = value;
        return *this;
    }
};
