#pragma once

#include "data/tables/ConfigEnums.h"
#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// An action that may finish a guide step.
class GuideEvent : public EventSubject<GuideEvent> {
public:
    GuideFinishConditionEnum FinishCondition{};

    GuideEvent() = default;
    GuideEvent& Data(GuideFinishConditionEnum condition) {
        FinishCondition = condition;
        return *this;
    }
};

}  // namespace Kettlemoor
