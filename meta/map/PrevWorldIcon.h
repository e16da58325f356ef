#pragma once

#include "meta/map/NextAndPrevWorldRoot.h"

/// The map's button to the previous world.
class PrevWorldIcon : public NextAndPrevWorldRoot {
    KM_COMPONENT(PrevWorldIcon)
    static constexpr const char* TypeFullName = "PrevWorldIcon";

    void OnClickChangeWorld() override;
    void InitLocalize() override;
};
