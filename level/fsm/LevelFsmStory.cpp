/*
 * Each entry sets the type to LEVLE_START, so the choice is Init; the music is requested after
 * ChangeState returns.
 */
#include "level/fsm/LevelFsmStory.h"

#include "level/LevelManager.h"
#include "level/fsm/LevelFsmManager.h"

void LevelFsmStory::OnEnter() {
    CurStoryType = StoryType::LEVLE_START;
    mFsmManager->ChangeState(CurStoryType == StoryType::LEVEL_END ? LevelFsmState::Settlement : LevelFsmState::Init);
    if (LevelManager* level = LevelManager::Instance()) level->PlayBgMusic();
}
