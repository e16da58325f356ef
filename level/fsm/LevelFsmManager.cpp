/*
 * Owns one object per registered level state and runs the current one. ChangeState and
 * ChangeStoryState refuse a change to the state already current and share Enter, which leaves the
 * old state, looks up the new one and enters it. OnUpdate drives the current state, and StateExit
 * leaves it with nothing in its place. State objects are created once and reused, so they must
 * reset their own fields on entry.
 */
#include "level/fsm/LevelFsmManager.h"

#include <string>

#include "engine/Log.h"
#include "level/fsm/LevelFsmCelebrate.h"
#include "level/fsm/LevelFsmCheckExtra.h"
#include "level/fsm/LevelFsmCheckout.h"
#include "level/fsm/LevelFsmContentUpgrade.h"
#include "level/fsm/LevelFsmExtra.h"
#include "level/fsm/LevelFsmForceLeave.h"
#include "level/fsm/LevelFsmGoalEnd.h"
#include "level/fsm/LevelFsmInit.h"
#include "level/fsm/LevelFsmPropsEffect.h"
#include "level/fsm/LevelFsmRevive.h"
#include "level/fsm/LevelFsmRunning.h"
#include "level/fsm/LevelFsmSettlement.h"
#include "level/fsm/LevelFsmTargetFail.h"

const char* LevelFsmStateName(LevelFsmState state) {
    switch (state) {
        case LevelFsmState::None:
            return "None";
        case LevelFsmState::Story:
            return "Story";
        case LevelFsmState::Init:
            return "Init";
        case LevelFsmState::ContentUpgrade:
            return "ContentUpgrade";
        case LevelFsmState::PropsEffect:
            return "PropsEffect";
        case LevelFsmState::Running:
            return "Running";
        case LevelFsmState::Extra:
            return "Extra";
        case LevelFsmState::Revive:
            return "Revive";
        case LevelFsmState::TargetFail:
            return "TargetFail";
        case LevelFsmState::CheckExtra:
            return "CheckExtra";
        case LevelFsmState::ForceLeave:
            return "ForceLeave";
        case LevelFsmState::Checkout:
            return "Checkout";
        case LevelFsmState::GoalEnd:
            return "GoalEnd";
        case LevelFsmState::Celebrate:
            return "Celebrate";
        case LevelFsmState::Settlement:
            return "Settlement";
    }
    // Reached for a value outside the listed ones; with no default case, compilers can warn when a
    // new state lacks a name.
    return "Unknown";
}

LevelFsmManager::LevelFsmManager(LevelManager* levelManager) { Register(levelManager); }

LevelFsmManager::~LevelFsmManager() = default;

void LevelFsmManager::Register(LevelManager* lm) {
    auto add = [&](LevelFsmState state, std::unique_ptr<LevelFsmBase> fsm) {
        // emplace keeps the first entry, so a second add for the same state would be dropped.
        mDicLevelState.emplace(state, std::move(fsm));
    };
    add(LevelFsmState::Story, std::make_unique<LevelFsmStory>(lm, this, LevelFsmState::Story));
    add(LevelFsmState::Init, std::make_unique<LevelFsmInit>(lm, this, LevelFsmState::Init));
    add(LevelFsmState::ContentUpgrade,
        std::make_unique<LevelFsmContentUpgrade>(lm, this, LevelFsmState::ContentUpgrade));
    add(LevelFsmState::PropsEffect, std::make_unique<LevelFsmPropsEffect>(lm, this, LevelFsmState::PropsEffect));
    add(LevelFsmState::Running, std::make_unique<LevelFsmRunning>(lm, this, LevelFsmState::Running));
    add(LevelFsmState::Extra, std::make_unique<LevelFsmExtra>(lm, this, LevelFsmState::Extra));
    add(LevelFsmState::Revive, std::make_unique<LevelFsmRevive>(lm, this, LevelFsmState::Revive));
    add(LevelFsmState::TargetFail, std::make_unique<LevelFsmTargetFail>(lm, this, LevelFsmState::TargetFail));
    add(LevelFsmState::CheckExtra, std::make_unique<LevelFsmCheckExtra>(lm, this, LevelFsmState::CheckExtra));
    add(LevelFsmState::ForceLeave, std::make_unique<LevelFsmForceLeave>(lm, this, LevelFsmState::ForceLeave));
    add(LevelFsmState::GoalEnd, std::make_unique<LevelFsmGoalEnd>(lm, this, LevelFsmState::GoalEnd));
    add(LevelFsmState::Checkout, std::make_unique<LevelFsmCheckout>(lm, this, LevelFsmState::Checkout));
    add(LevelFsmState::Celebrate, std::make_unique<LevelFsmCelebrate>(lm, this, LevelFsmState::Celebrate));
    add(LevelFsmState::Settlement, std::make_unique<LevelFsmSettlement>(lm, this, LevelFsmState::Settlement));
}

void LevelFsmManager::OnUpdate(float dt) {
    if (!mCurFsm || CurState == LevelFsmState::None || !mCanUpdate) return;
    // Held in a local so both calls go to the same state even if the first one changes mCurFsm.
    LevelFsmBase* fsm = mCurFsm;
    fsm->OnUpdate();
    fsm->OnUpdate(dt);
}

void LevelFsmManager::ChangeState(LevelFsmState next) {
    // The current state cannot be restarted this way; its OnExit and OnEnter do not run.
    if (next == CurState) {
        engine::Log::Error(std::string("状态重复") + LevelFsmStateName(next));
        return;
    }
    Enter(next, nullptr);
}

void LevelFsmManager::ChangeStoryState(LevelFsmStory::StoryType type) {
    if (CurState == LevelFsmState::Story) {
        engine::Log::Error("状态重复：Story");
        return;
    }
    Enter(LevelFsmState::Story, &type);
}

void LevelFsmManager::Enter(LevelFsmState next, LevelFsmStory::StoryType* storyType) {
    // Holds updates back while the states are being swapped.
    mCanUpdate = false;
    // Changes before the old state's OnExit, which therefore already sees the new value.
    CurState = next;
    LevelFsmBase* previous = mCurFsm;
    if (previous) previous->OnExit();
    auto it = mDicLevelState.find(next);
    if (it == mDicLevelState.end()) {
        // Left already: nothing is current, so the old state is not left a second time.
        mCurFsm = nullptr;
        engine::Log::Error(std::string("没有此状态：") + LevelFsmStateName(next));
        return;
    }
    mCurFsm = it->second.get();
    // Set before OnEnter so the story state can read its type there. The pointer refers to a
    // parameter of ChangeStoryState and must not be kept beyond this call.
    if (storyType)
        if (auto* story = dynamic_cast<LevelFsmStory*>(mCurFsm)) story->CurStoryType = *storyType;
    // OnEnter may itself call ChangeState, and then mCurFsm is already a later state when it
    // returns: CheckExtra can enter ForceLeave from here. Code after this line must not assume
    // that next is still current.
    mCurFsm->OnEnter();
    mCanUpdate = true;
}

// The fields are cleared before OnExit, so code reached from it sees None and no current state,
// and a second StateExit finds nothing to leave.
void LevelFsmManager::StateExit() {
    LevelFsmBase* previous = mCurFsm;
    mCurFsm = nullptr;
    mCanUpdate = false;
    CurState = LevelFsmState::None;
    if (previous) previous->OnExit();
}

LevelFsmBase* LevelFsmManager::GetFsm(LevelFsmState state) const {
    // Gives null for a state that was not registered, such as None.
    auto it = mDicLevelState.find(state);
    return it == mDicLevelState.end() ? nullptr : it->second.get();
}
