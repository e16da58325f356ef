#pragma once
// The game's state machine: one state object per screen (login, main scene, game scene), switched by
// ChangeState. Created on first use and kept for the run; it stays in no state until start-up asks
// for Login.

#include <map>
#include <memory>

#include "app/fsm/GameFsmState.h"
#include "app/fsm/IFsm.h"
#include "framework/singleton/Singleton.h"

class GameFsmManager : public Singleton<GameFsmManager> {
public:
    /// Leaves the current state (if any), then enters nextState; a state that is not registered is an
    /// error line and leaves the machine in no state. The current state is not refused: it is left
    /// and entered again in full.
    void ChangeState(GameFsmState nextState);
    /// The state last asked for; None at first.
    GameFsmState CurState() const { return mCurState; }
    /// The current state's OnUpdate while a state was entered. Nothing calls it: no state has
    /// per-frame work.
    void OnUpdate();

    /// The current state object, or null.
    IFsm* CurrentFsm() const { return mCurFsm; }
    /// The registered object of that state, or null.
    IFsm* GetFsm(GameFsmState state) const;
    template <class T>
    T* GetFsm(GameFsmState state) const {
        return dynamic_cast<T*>(GetFsm(state));
    }

    /// Back to no state with fresh state objects, without leaving the current one: a new run in the
    /// same process (tests) starts where a new game would.
    void Reset();

private:
    friend class Singleton<GameFsmManager>;
    GameFsmManager();
    void RegisterStates();

    std::map<GameFsmState, std::unique_ptr<IFsm>> mDicGameState;
    IFsm* mCurFsm = nullptr;
    bool mCanUpdate = false;
    GameFsmState mCurState = GameFsmState::None;
};
