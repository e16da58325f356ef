#pragma once

#include "level/fsm/LevelFsmBase.h"

/// The level's story before it starts; there is none, so it goes on to Init at once.
class LevelFsmStory : public LevelFsmBase {
public:
    enum class StoryType : int { LEVLE_START = 0, LEVEL_END = 1 };
    using LevelFsmBase::LevelFsmBase;
    void OnEnter() override;

    StoryType CurStoryType = StoryType::LEVLE_START;
};
