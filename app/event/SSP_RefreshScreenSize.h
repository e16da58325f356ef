#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// The game window was created; screen-fitted layouts refresh.
class SSP_RefreshScreenSize : public EventSubject<SSP_RefreshScreenSize> {
public:
    SSP_RefreshScreenSize() = default;
    SSP_RefreshScreenSize& Data() { return *this; }
};

}  // namespace Kettlemoor
