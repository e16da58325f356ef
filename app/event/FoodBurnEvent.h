#pragma once

#include "framework/event/EventSubject.h"

/// A cooking station of the running level (level play). Defined by its owner.
class Content;

namespace Kettlemoor {

/// Food burnt on a station.
class FoodBurnEvent : public EventSubject<FoodBurnEvent> {
public:
    Content* ContentAgent = nullptr;
    int FoodId = 0;

    FoodBurnEvent() = default;
    FoodBurnEvent& Data(Content* content, int foodId) {
        ContentAgent = content;
        FoodId = foodId;
        return *this;
    }
};

}  // namespace Kettlemoor
