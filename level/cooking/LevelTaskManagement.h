#pragma once

#include <deque>
#include <memory>

#include "level/cooking/TaskBase.h"

/// The level's tap queue: at most one queued tap starts per level frame, oldest first.
class LevelTaskManagement {
public:
    void AddTask(std::unique_ptr<TaskBase> task);
    /// Unless paused, starts the oldest task.
    void Update();
    void OperationTask();
    /// Moves the oldest task into the current one and answers it (null when none).
    TaskBase* DequeueTask();
    void Pause() { mIsPause = true; }
    void Resume() { mIsPause = false; }
    bool IsPause() const { return mIsPause; }
    /// The current task becomes none; a task that is starting still finishes its start.
    void ClearCurrentTask() { mCurTask = nullptr; }
    /// Kept empty: the queued tasks stay.
    void ClearTasks() {}
    void Clean() {}
    void Register() {}
    /// Drops every queued task (a replay starts with an empty queue).
    void DropAllTasks() { mTaskQueue.clear(); }
    size_t Count() const { return mTaskQueue.size(); }

private:
    std::deque<std::unique_ptr<TaskBase>> mTaskQueue;
    TaskBase* mCurTask = nullptr;
    // Owns the task taken from the queue while it starts.
    std::unique_ptr<TaskBase> mCurTaskOwned;
    bool mIsPause = false;
};
