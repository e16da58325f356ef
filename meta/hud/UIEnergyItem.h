#pragma once
// The energy counter: while it is initialised it follows the energy and its recovery count-down; the
// energy number is never shortened, and infinite energy shows the time it has left.

#include <string>

#include "app/event/ResEnergyChangeEvent.h"
#include "framework/event/IEventHandler.h"
#include "meta/hud/UIAddResItem.h"

class UIEnergyItem : public UIAddResItem, public IEventHandler<Kettlemoor::ResEnergyChangeEvent> {
    KM_COMPONENT(UIEnergyItem)

    /// Listens to energy changes and starts the energy manager's count-down (which raises one at once).
    void Init() override;
    /// Stops listening and stops the count-down.
    void Close() override;
    void OnNotify(Kettlemoor::ResEnergyChangeEvent& msg) override;

    /// What the counter shows now: "mm:ss" left of infinite energy, else the energy as plain text.
    static std::string EnergyText();

protected:
    void OnDestroy() override;

private:
    bool mListening = false;
};
