/*
 * Carries the level at which a guide started, 0 until the chainable setter fills it in.
 */
#pragma once

#include "app/analytics/IChannelEventData.h"

/// A guide started.
class ChannelEventData_TutorialBegin : public IChannelEventData {
public:
    int Level = 0;

    ChannelEventData_TutorialBegin& SetLevel(int value) {
        Level = value;
        return *this;
    }
};
