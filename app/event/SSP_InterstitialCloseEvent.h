#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// An interstitial advertisement was closed.
class SSP_InterstitialCloseEvent : public EventSubject<SSP_InterstitialCloseEvent> {
public:
    SSP_InterstitialCloseEvent() = default;
    SSP_InterstitialCloseEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
