#pragma once
// Counts the events of one class delivered through the bus while it lives, and keeps the last one.
//
//   testkit::EventCounter<ResCoinChangeEvent> coins;
//   ... the code under test ...
//   EXPECT_EQ(coins.count, 1);
//   EXPECT_EQ(coins.last->Coin, 50);

#include <optional>

#include "framework/event/EventManager.h"

namespace testkit {

template <class E>
class EventCounter : public IEventHandler<E> {
public:
    EventCounter() { EventManager::Instance()->AddListening<E>(this); }
    ~EventCounter() override { EventManager::Instance()->RemoveListening<E>(this); }
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

    void OnNotify(E& event) override {
        ++count;
        last.emplace(event);
    }
    /// Forgets what was counted so far (the listening stays).
    void Reset() {
        count = 0;
        last.reset();
    }

    int count = 0;
    /// A copy of the last event delivered (its payload as the sender filled it).
    std::optional<E> last;
};

}  // namespace testkit
