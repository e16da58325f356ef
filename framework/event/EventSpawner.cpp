/*
 * Collects events under a lock and delivers them in arrival order from the frame step, batch after
 * batch until the queue is found empty.
 */
#include "framework/event/EventSpawner.h"

#include <utility>

KM_REGISTER_COMPONENT(EventSpawner, engine::MonoBehaviour)

void EventSpawner::TriggerInMainThread(std::unique_ptr<IEventSubject> subject) {
    std::lock_guard<std::mutex> lock(mEventLock);
    mEventQueue.push_back(std::move(subject));
}

void EventSpawner::Update() {
    for (;;) {
        std::deque<std::unique_ptr<IEventSubject>> batch;
        {
            std::lock_guard<std::mutex> lock(mEventLock);
            if (mEventQueue.empty()) return;
            batch.swap(mEventQueue);
        }
        while (!batch.empty()) {
            // Leaves the batch before delivery, so an event that throws is not retried.
            std::unique_ptr<IEventSubject> next = std::move(batch.front());
            batch.pop_front();
            try {
                if (next) next->Trigger();
            } catch (...) {
                // Keep what was not delivered for the next step, in order, then let the failure pass on.
                std::lock_guard<std::mutex> lock(mEventLock);
                // Walks back to front so order survives ahead of newer arrivals: if B of A, B, C
                // throws after D was queued, the queue becomes C, D.
                while (!batch.empty()) {
                    mEventQueue.push_front(std::move(batch.back()));
                    batch.pop_back();
                }
                throw;
            }
        }
    }
}
