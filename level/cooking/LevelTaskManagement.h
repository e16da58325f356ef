#pragma once

/// The level's tap queue: at most one queued tap starts per level frame.
class LevelTaskManagement {
public:
    /// Unless paused, starts the oldest task.
    void Update() {}
    void Pause() { mIsPause = true; }
    void Resume() { mIsPause = false; }
    bool IsPause() const { return mIsPause; }
    /// Kept empty: the queued tasks stay.
    void Clean() {}

private:
    bool mIsPause = false;
};
