#pragma once

#include "framework/singleton/Singleton.h"

/// The seats of the stage.
class DineAreaManager : public Singleton<DineAreaManager> {
public:
    /// Forgets every seat (the game scene is left).
    void Reset() {}

private:
    friend class Singleton<DineAreaManager>;
    DineAreaManager() = default;
};
