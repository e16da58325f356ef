#pragma once

#include "framework/event/EventSubject.h"

/// The main menu's bottom buttons (meta game). Defined by its owner.
enum class MainMenuBtnEnum : int;

namespace Kettlemoor {

/// Selects a main-menu button.
class TriggerMainMenuBtnEvent : public EventSubject<TriggerMainMenuBtnEvent> {
public:
    MainMenuBtnEnum SelectedBtnType{};

    TriggerMainMenuBtnEvent() = default;
    TriggerMainMenuBtnEvent& Data(MainMenuBtnEnum btnType) {
        SelectedBtnType = btnType;
        return *this;
    }
};

}  // namespace Kettlemoor
