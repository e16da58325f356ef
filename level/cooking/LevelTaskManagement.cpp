/*
 * Starts queued tasks oldest first, one per update; while paused, tasks can still be added but
 * wait.
 */
#include "level/cooking/LevelTaskManagement.h"

void LevelTaskManagement::AddTask(std::unique_ptr<TaskBase> task) {
    if (task) mTaskQueue.push_back(std::move(task));
}

void LevelTaskManagement::Update() {
    if (!mIsPause) OperationTask();
}

void LevelTaskManagement::OperationTask() {
    DequeueTask();
    // Start may clear mCurTask through the queue; mCurTaskOwned keeps the object alive until the
    // reset below.
    if (mCurTask) mCurTask->Start();
    mCurTask = nullptr;
    mCurTaskOwned.reset();
}

TaskBase* LevelTaskManagement::DequeueTask() {
    if (!mTaskQueue.empty()) {
        mCurTaskOwned = std::move(mTaskQueue.front());
        mTaskQueue.pop_front();
        mCurTask = mCurTaskOwned.get();
    }
    return mCurTask;
}
