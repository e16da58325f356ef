#pragma once

/// The states of one level run.
enum class LevelFsmState : int {
    None = -1,
    Story = 0,
    Init = 1,
    ContentUpgrade = 2,
    PropsEffect = 3,
    Running = 4,
    Extra = 5,
    Revive = 6,
    TargetFail = 7,
    CheckExtra = 8,
    ForceLeave = 9,
    Checkout = 10,
    GoalEnd = 11,
    Celebrate = 12,
    Settlement = 13,
};

/// The state's name as the log writes it.
const char* LevelFsmStateName(LevelFsmState state);
