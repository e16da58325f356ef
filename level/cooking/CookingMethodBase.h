#pragma once

/// One cooking method of a station.
class CookingMethodBase {
public:
    virtual ~CookingMethodBase() = default;
    /// Back to its idle state; `immediately` skips the station's take animation.
    virtual void ResetState(bool immediately) { (void)immediately; }
};
