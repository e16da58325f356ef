#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The host closed its app-open advertisement, or a real resume found none loaded.
class SSP_AppOpenAdCloseEvent : public EventSubject<SSP_AppOpenAdCloseEvent> {
public:
    SSP_AppOpenAdCloseEvent() = default;
    SSP_AppOpenAdCloseEvent& Data() { return *this; }
};

}  // namespace Kettlemoor
