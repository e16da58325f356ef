#pragma once

#include "app/fsm/GameFsmBase.h"

/// Registered, never entered.
class GameFsmUpdating : public GameFsmBase {
public:
    using GameFsmBase::GameFsmBase;
};
