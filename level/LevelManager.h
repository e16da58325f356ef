#pragma once

#include "framework/singleton/MonoSingleton.h"

/// The running level's scene singleton, made with the game scene and gone with it.
class LevelManager : public MonoSingleton<LevelManager> {
    KM_COMPONENT(LevelManager)
    static constexpr const char* TypeFullName = "LevelManager";

    /// Stage of the running level; -1 until a level sets it.
    static inline int StageId = -1;
    /// Id of the running level (stage × 100000 + point × 100 + rank); -1 until a level sets it.
    static inline int LevelId = -1;
};
