#pragma once
// The level state machine: one state object per state, registered on construction; the level manager
// updates it every unpaused frame and the level windows move it at fixed points.

#include <map>
#include <memory>

#include "level/fsm/LevelFsmBase.h"
#include "level/fsm/LevelFsmStory.h"

class LevelManager;

class LevelFsmManager {
public:
    explicit LevelFsmManager(LevelManager* levelManager);
    ~LevelFsmManager();

    void OnUpdate(float dt);
    /// A change to the current state is refused with an error line; a state that is not registered
    /// leaves the machine without updates.
    void ChangeState(LevelFsmState next);
    void ChangeStoryState(LevelFsmStory::StoryType type);
    /// Leaves the current state and stays in none (the game leaves its level).
    void StateExit();

    LevelFsmState CurState = LevelFsmState::None;
    /// The registered object of a state, or null.
    LevelFsmBase* GetFsm(LevelFsmState state) const;
    template <class T>
    T* GetFsm(LevelFsmState state) const {
        return dynamic_cast<T*>(GetFsm(state));
    }
    LevelFsmBase* CurrentFsm() const { return mCurFsm; }
    bool CanUpdate() const { return mCanUpdate; }
    /// Drops a state (tests reach the unregistered-state path with it).
    void UnRegister(LevelFsmState state) { mDicLevelState.erase(state); }

private:
    void Register(LevelManager* levelManager);
    void Enter(LevelFsmState next, LevelFsmStory::StoryType* storyType);

    std::map<LevelFsmState, std::unique_ptr<LevelFsmBase>> mDicLevelState;
    LevelFsmBase* mCurFsm = nullptr;
    bool mCanUpdate = false;
};
