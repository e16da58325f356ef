#pragma once

#include "app/economy/RedPointEnum.h"
#include "framework/event/EventSubject.h"

namespace Kettlemoor {

/// A menu entry's red dot shows or hides.
class RedPointEvent : public EventSubject<RedPointEvent> {
public:
    RedPointEnum RedPointType{};
    bool IsShowRedPoint = false;

    RedPointEvent() = default;
    RedPointEvent& Data(RedPointEnum redPointType, bool isShowRedPoint) {
        RedPointType = redPointType;
        IsShowRedPoint = isShowRedPoint;
        return *this;
    }
};

}  // namespace Kettlemoor
