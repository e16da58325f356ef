#pragma once
// The level dialogs that move the level state machine from their close do so only while the level still
// waits for them: leaving the level (the game state already moved on, the machine stopped) closes the
// dialog as well, and that close must move nothing.

#include <initializer_list>

#include "app/fsm/GameFsmManager.h"
#include "level/LevelManager.h"
#include "level/fsm/LevelFsmState.h"

namespace LevelWindow {

/// The game state is Gameing and the running level is in one of the states.
inline bool LevelWaitsIn(std::initializer_list<LevelFsmState> states) {
    if (GameFsmManager::Instance()->CurState() != GameFsmState::Gameing) return false;
    LevelManager* level = LevelManager::Instance();
    if (!level) return false;
    const int current = level->CurLevelState();
    for (LevelFsmState state : states)
        if (current == static_cast<int>(state)) return true;
    return false;
}

}  // namespace LevelWindow
