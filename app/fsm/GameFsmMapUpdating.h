#pragma once

#include "app/fsm/GameFsmBase.h"

/// Registered, never entered.
class GameFsmMapUpdating : public GameFsmBase {
public:
    using GameFsmBase::GameFsmBase;
};
