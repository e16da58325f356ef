/*
 * Defines a queued tap: subclasses override Start to act, and a non-owning pointer leads back to
 * the queue.
 */
#pragma once

#include "level/cooking/TaskResult.h"

class LevelTaskManagement;

/// One queued tap.
class TaskBase {
public:
    explicit TaskBase(LevelTaskManagement* queue) : mTaskManagement(queue) {}
    virtual ~TaskBase() = default;
    LevelTaskManagement* TaskManagement() const { return mTaskManagement; }
    // A task without its own Start reports failure.
    virtual TaskResult Start() { return TaskResult::FAILED; }
    virtual void Clean() {}

private:
    LevelTaskManagement* mTaskManagement;
};
