#pragma once

#include "meta/map/NextAndPrevWorldRoot.h"

/// The map's button to the next world.
class NextWorldIcon : public NextAndPrevWorldRoot {
    KM_COMPONENT(NextWorldIcon)
    static constexpr const char* TypeFullName = "NextWorldIcon";

    void OnClickChangeWorld() override;
    void InitLocalize() override;
};
