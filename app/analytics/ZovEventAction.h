/*
 * Gives the event names as compile-time constants, which the Zov channel passes to the host
 * unchanged. Editing a text changes the name the host receives, whereas renaming a constant does
 * not.
 */
#pragma once

/// Event names of the Zov channels' host analytics.
class ZovEventAction {
public:
    static constexpr const char* GAME_START = "game_start";
    static constexpr const char* TUTORIAL_BEGIN = "tutorial_begin";
    static constexpr const char* TUTORIAL_END = "tutorial_end";
    static constexpr const char* LEVEL_BEGIN = "level_begin";
    static constexpr const char* LEVEL_END = "level_end";
    static constexpr const char* PROPS_CHANGE = "props_change";
    static constexpr const char* LEVEL_REWARD = "level_reward";
    static constexpr const char* ACTIVITY_COMMON_CLICK = "activity_common_click";
};
