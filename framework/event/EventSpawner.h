#pragma once
// Hands events from other threads to the main thread: TriggerInMainThread only queues, under the
// lock; the per-frame step delivers the queue on the main thread. Nothing in the game queues through
// it yet.

#include <deque>
#include <memory>
#include <mutex>

#include "engine/TypeRegistry.h"
#include "framework/event/IEventSubject.h"
#include "framework/singleton/MonoSingletonPersistent.h"

class EventSpawner : public MonoSingletonPersistent<EventSpawner> {
    KM_COMPONENT(EventSpawner)
    static constexpr const char* TypeFullName = "EventSpawner";

    /// Queues an event for delivery in the next per-frame step; safe from any thread.
    void TriggerInMainThread(std::unique_ptr<IEventSubject> subject);

protected:
    /// Delivers the queue. The queue is swapped out under the lock and delivered outside it, so a
    /// handler (on any thread) may queue again without waiting; those events go out in this same step.
    void Update() override;

private:
    std::deque<std::unique_ptr<IEventSubject>> mEventQueue;
    std::mutex mEventLock;
};
