#pragma once

#include "framework/event/EventSubject.h"

/// The pre-level prop kinds (level play). Defined by its owner.
enum class LevelExternalPropEnum : int;

namespace Kettlemoor {

/// A pre-level prop was clicked.
class GuidePropEvent : public EventSubject<GuidePropEvent> {
public:
    LevelExternalPropEnum PropType{};

    GuidePropEvent() = default;
    GuidePropEvent& Data(LevelExternalPropEnum propType) {
        PropType = propType;
        return *this;
    }
};

}  // namespace Kettlemoor
