/*
 * Holds what one use or receipt of a prop reports, filled in through setters that return the
 * record itself, so one chained expression can build it. An unset record reads as a use of zero
 * props at level 0 with both texts absent.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "app/analytics/IChannelEventData.h"
#include "app/analytics/PropsChangeType.h"

/// A prop was used or received.
class ChannelEventData_PropsChange : public IChannelEventData {
public:
    PropsChangeType ChangeType = PropsChangeType::Use;
    std::optional<std::string> PropType;  // the prop's or shop item's note
    int mNum = 0;
    std::optional<std::string> Source;  // where it happened
    int Level = 0;

    ChannelEventData_PropsChange& SetChangeType(PropsChangeType value) {
        ChangeType = value;
        return *this;
    }
    // Taken by value and moved in, so a temporary text is not copied; nullopt clears the field.
    ChannelEventData_PropsChange& SetPropType(std::optional<std::string> value) {
        PropType = std::move(value);
        return *this;
    }
    ChannelEventData_PropsChange& SetNum(int value) {
        mNum = value;
        return *this;
    }
    ChannelEventData_PropsChange& SetSource(std::optional<std::string> value) {
        Source = std::move(value);
        return *this;
    }
    ChannelEventData_PropsChange& SetLevel(int value) {
        Level = value;
        return *this;
    }
};
