#pragma once

#include "app/fsm/GameFsmBase.h"

/// The login screen: loads "LoginScene" directly and shows the login window over it.
class GameFsmLogin : public GameFsmBase {
public:
    using GameFsmBase::GameFsmBase;

    void OnEnter() override;
    void OnExit() override;

    /// Game time from entering the state to hiding the host's splash.
    static constexpr float kHideSplashDelay = 0.2f;
};
