#pragma once

#include "framework/singleton/MonoSingleton.h"

/// The main scene's map singleton; none until the main scene's map manager exists.
class WorldMapManager : public MonoSingleton<WorldMapManager> {
    KM_COMPONENT(WorldMapManager)
    static constexpr const char* TypeFullName = "WorldMapManager";
};
