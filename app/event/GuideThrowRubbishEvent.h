#pragma once

#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// A station was emptied into the bin.
class GuideThrowRubbishEvent : public EventSubject<GuideThrowRubbishEvent> {
public:
    int ContentId = 0;
    int FoodId = 0;

    GuideThrowRubbishEvent() = default;
    GuideThrowRubbishEvent& Data(int contentId, int foodId) {
        ContentId = contentId;
        FoodId = foodId;
        return *this;
    }
};

}  // namespace Kettlemoor
