/*
 * Holds the table of state objects and moves the game between them. A change runs the old state's
 * exit, then the new state's enter, and OnUpdate reaches a state only once its enter has returned.
 * The state last asked for and the object actually entered are kept apart: after a failed lookup
 * the first names the request while the second is null. Lookups hand out plain pointers into the
 * table, which keeps ownership.
 */
#include "app/fsm/GameFsmManager.h"

#include <string>

#include "app/fsm/GameFsmGaming.h"
#include "app/fsm/GameFsmLogin.h"
#include "app/fsm/GameFsmMainScene.h"
#include "app/fsm/GameFsmMapUpdating.h"
#include "app/fsm/GameFsmUpdating.h"
#include "app/scene/ChangeSceneManager.h"
#include "engine/Log.h"

const char* GameFsmStateName(GameFsmState state) {
    switch (state) {
        case GameFsmState::None:
            return "None";
        case GameFsmState::Updating:
            return "Updating";
        case GameFsmState::Login:
            return "Login";
        case GameFsmState::MapUpdating:
            return "MapUpdating";
        case GameFsmState::MainScene:
            return "MainScene";
        case GameFsmState::Gameing:
            return "Gameing";
    }
    // A number cast to the enum that matches no case, such as 7, ends up here.
    return "Unknown";
}

GameFsmManager::GameFsmManager() { RegisterStates(); }

void GameFsmManager::RegisterStates() {
    // Clearing destroys the old state objects, so pointers taken earlier from GetFsm or CurrentFsm
    // dangle after a Reset. Without it, emplace would keep the used objects under their existing
    // keys.
    mDicGameState.clear();
    mDicGameState.emplace(GameFsmState::Login, std::make_unique<GameFsmLogin>(this, GameFsmState::Login));
    mDicGameState.emplace(GameFsmState::Updating, std::make_unique<GameFsmUpdating>(this, GameFsmState::Updating));
    mDicGameState.emplace(GameFsmState::MapUpdating,
                          std::make_unique<GameFsmMapUpdating>(this, GameFsmState::MapUpdating));
    mDicGameState.emplace(GameFsmState::MainScene, std::make_unique<GameFsmMainScene>(this, GameFsmState::MainScene));
    mDicGameState.emplace(GameFsmState::Gameing, std::make_unique<GameFsmGaming>(this, GameFsmState::Gameing));
}

void GameFsmManager::ChangeState(GameFsmState nextState) {
    // No state would take the scene a running switch prepares: its preload and finish must not run.
    if (nextState == GameFsmState::None)
        if (ChangeSceneManager* scenes = ChangeSceneManager::Current()) scenes->StopSwitch();
    IFsm* previous = mCurFsm;
    // Stays false if the lookup below fails, and an OnUpdate call made during the exit or enter
    // does nothing.
    mCanUpdate = false;
    mCurState = nextState;
    // Nothing is current while the old state leaves; its exit may not re-enter the machine.
    mCurFsm = nullptr;
    if (previous) previous->OnExit();

    auto it = mDicGameState.find(nextState);
    if (it == mDicGameState.end()) {
        engine::Log::Error(std::string("没有此状态：") + GameFsmStateName(nextState));
        return;
    }
    // Set before OnEnter, so code called from the enter step already finds this state as the
    // current one.
    mCurFsm = it->second.get();
    mCurFsm->OnEnter();
    mCanUpdate = true;
}

void GameFsmManager::OnUpdate() {
    if (mCurFsm && mCurState != GameFsmState::None && mCanUpdate) mCurFsm->OnUpdate();
}

IFsm* GameFsmManager::GetFsm(GameFsmState state) const {
    auto it = mDicGameState.find(state);
    return it == mDicGameState.end() ? nullptr : it->second.get();
}

void GameFsmManager::Reset() {
    // Dropped before RegisterStates destroys the object it points to; that object's OnExit is not
    // run.
    mCurFsm = nullptr;
    mCanUpdate = false;
    mCurState = GameFsmState::None;
    RegisterStates();
}
