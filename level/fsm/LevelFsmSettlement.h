#pragma once

#include <string>

#include "app/event/SSP_InterstitialCloseEvent.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "framework/event/IEventHandler.h"
#include "level/fsm/LevelFsmBase.h"

/// Aborts the last bills, shows an interstitial when one is ready, then opens the win or fail window.
class LevelFsmSettlement : public LevelFsmBase, public IEventHandler<Kettlemoor::SSP_InterstitialCloseEvent> {
public:
    using LevelFsmBase::LevelFsmBase;
    ~LevelFsmSettlement() override;
    void OnEnter() override;
    void OnExit() override;
    void OnNotify(Kettlemoor::SSP_InterstitialCloseEvent& e) override;

    std::string mUIName;

private:
    engine::Routine InterstitialTimeOut();
    void StopTimeOut();

    bool mHandled = false;
    engine::Coroutine mTimeOut;
};
