#pragma once

/// Marker of the records an analytics event carries.
class IChannelEventData {
public:
    virtual ~IChannelEventData() = default;
};
