#pragma once
// The windows a game state registers while it is current: class, window name and root, in
// registration order (unregistering follows the same order).

#include <vector>

#include "app/ui/UIRootType.h"

struct GameWindowEntry {
    const char* className;
    const char* uiName;
    UIRootType rootType;
};

using GameWindowTable = std::vector<GameWindowEntry>;

/// Registers every entry by its class name (GameWindowClasses).
void RegisterWindows(const GameWindowTable& table);
/// Unregisters every entry, which closes and destroys the live ones.
void UnRegisterWindows(const GameWindowTable& table);
