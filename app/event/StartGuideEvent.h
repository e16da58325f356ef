#pragma once

#include "framework/event/EventSubject.h"

/// The two kinds of guide (tutorial). Defined by its owner.
enum class GuideEnum : int;

namespace Kettlemoor {

/// Asks the tutorial to start a guide.
class StartGuideEvent : public EventSubject<StartGuideEvent> {
public:
    GuideEnum GuideType{};
    int GuideId = 0;

    StartGuideEvent() = default;
    StartGuideEvent& Data(GuideEnum guideType, int guideId) {
        GuideType = guideType;
        GuideId = guideId;
        return *this;
    }
};

}  // namespace Kettlemoor
