// Delivery order and the snapshot rules of the event bus, including listeners destroyed mid-delivery.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "framework/event/EventManager.h"
#include "framework/event/EventSpawner.h"

using namespace engine;

namespace {

// Each test uses its own event classes: the bus is a run-long singleton.
template <int N>
class TestEvent : public EventSubject<TestEvent<N>> {
public:
    // Stays at -1 until a sender fills it in, so a test can recognise an event that nobody has
    // touched.
    int Value = -1;
    // Returns the event itself, so that filling it and triggering it fit in one chain.
    TestEvent& Data(int v) {
        Value = v;
        return *this;
    }
};

// Listeners write through this pointer. It is set while an EventTest runs and null otherwise, so a
// Listener must not be notified outside that fixture.
std::vector<std::string>* journal = nullptr;

template <int N>
class Listener : public IEventHandler<TestEvent<N>> {
public:
    explicit Listener(std::string name) : name(std::move(name)) {}
    void OnNotify(TestEvent<N>& msg) override {
        // Noted before the reaction runs, so whatever the reaction sends or destroys comes later
        // in the journal.
        journal->push_back(name + ":" + std::to_string(msg.Value));
        if (react) react(msg);
    }
    std::string name;
    // May be left empty, in which case the listener just records.
    std::function<void(TestEvent<N>&)> react;
};

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &seen; }
    void TearDown() override { journal = nullptr; }
    // Empties the record as it returns it, so a check covers what has arrived since the previous
    // one.
    std::vector<std::string> Take() { return std::exchange(seen, {}); }
    template <int N>
    void Send(int value) {
        EventManager::Instance()->TriggerEvent<TestEvent<N>>()->Data(value).Trigger();
    }
    EventManager* bus = EventManager::Instance();
    std::vector<std::string> seen;
};

using Seen = std::vector<std::string>;

TEST_F(EventTest, NobodyListeningGivesFreshEventThatDeliversToNobody) {
    auto e = bus->TriggerEvent<TestEvent<1>>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Value, -1);
    e->Trigger();
    EXPECT_TRUE(Take().empty());
}

TEST_F(EventTest, DeliversOnceInRegistrationOrderWithSendersPayload) {
    Listener<2> a("a"), b("b");
    EXPECT_TRUE(bus->AddListening<TestEvent<2>>(&a));
    EXPECT_TRUE(bus->AddListening<TestEvent<2>>(&b));
    EXPECT_TRUE(bus->AddListening<TestEvent<2>>(&a));  // double registration keeps one
    Send<2>(5);
    EXPECT_EQ(Take(), (Seen{"a:5", "b:5"}));

    // Removing and registering again moves a listener to the end.
    bus->RemoveListening<TestEvent<2>>(&a);
    bus->AddListening<TestEvent<2>>(&a);
    Send<2>(6);
    EXPECT_EQ(Take(), (Seen{"b:6", "a:6"}));

    bus->RemoveListening<TestEvent<2>>(&a);
    bus->RemoveListening<TestEvent<2>>(&b);
    // Removing a listener that is already gone still answers true.
    EXPECT_TRUE(bus->RemoveListening<TestEvent<2>>(&b));
    Send<2>(7);
    EXPECT_TRUE(Take().empty());
}

TEST_F(EventTest, ChangesDuringDeliveryApplyFromTheNextEvent) {
    Listener<3> a("a"), b("b"), late("late");
    bus->AddListening<TestEvent<3>>(&a);
    bus->AddListening<TestEvent<3>>(&b);
    a.react = [&](TestEvent<3>&) {
        bus->RemoveListening<TestEvent<3>>(&b);
        bus->AddListening<TestEvent<3>>(&late);
    };
    Send<3>(1);
    EXPECT_EQ(Take(), (Seen{"a:1", "b:1"})) << "removed b still gets this one; late does not";
    a.react = nullptr;
    Send<3>(2);
    EXPECT_EQ(Take(), (Seen{"a:2", "late:2"}));
    // The bus outlives this test, so the local listeners are taken off it before they go out of
    // scope.
    bus->RemoveListening<TestEvent<3>>(&a);
    bus->RemoveListening<TestEvent<3>>(&late);
}

TEST_F(EventTest, ListenerDestroyedDuringDeliveryIsSkipped) {
    Listener<4> a("a");
    // Held on the heap so that it can be destroyed while a delivery is under way.
    auto b = std::make_unique<Listener<4>>("b");
    Listener<4> c("c");
    bus->AddListening<TestEvent<4>>(&a);
    bus->AddListening<TestEvent<4>>(b.get());
    bus->AddListening<TestEvent<4>>(&c);
    a.react = [&](TestEvent<4>&) { b.reset(); };  // destroyed without removing itself
    Send<4>(1);
    EXPECT_EQ(Take(), (Seen{"a:1", "c:1"}));
    a.react = nullptr;
    Send<4>(2);
    EXPECT_EQ(Take(), (Seen{"a:2", "c:2"}));
    // The destroyed listener's registration is gone too: two remain of the three that were added.
    EXPECT_EQ(bus->ListenerCount<TestEvent<4>>(), 2u);
    bus->RemoveListening<TestEvent<4>>(&a);
    bus->RemoveListening<TestEvent<4>>(&c);
}

TEST_F(EventTest, CallbackListenersAndNestedTriggers) {
    std::vector<int> got;
    // A callback is registered through a handler object, and the returned pointer is what removes
    // it later.
    IEventHandler<TestEvent<5>>* outer = bus->AddListening<TestEvent<5>>([&](TestEvent<5>& e) {
        got.push_back(e.Value);
        if (e.Value == 1) Send<5>(2);  // nested, delivered at once
    });
    // Declared before the registration so that the callback can capture it by reference and find
    // the handle there once it runs.
    IEventHandler<TestEvent<5>>* second = nullptr;
    second = bus->AddListening<TestEvent<5>>([&](TestEvent<5>& e) {
        got.push_back(10 * e.Value);
        bus->RemoveListening<TestEvent<5>>(second);  // removes (and frees) its own wrapper mid-call
    });
    Send<5>(1);
    // Event 1 reaches outer, which sends event 2. That one is delivered in full, giving 2 and 20,
    // before event 1 goes on to the second listener. It still gets its 10, although it removed
    // itself during event 2, because event 1 keeps the listeners it started with.
    EXPECT_EQ(got, (std::vector<int>{1, 2, 20, 10}));
    got.clear();
    Send<5>(3);
    EXPECT_EQ(got, (std::vector<int>{3}));
    bus->RemoveListening<TestEvent<5>>(outer);
    Send<5>(4);
    EXPECT_EQ(got, (std::vector<int>{3}));
}

class EventSpawnerTest : public ::testing::Test {
protected:
    // Queued events wait for the engine's tick, so these tests need a running engine.
    Engine engine;
};

TEST_F(EventSpawnerTest, QueuedEventsAreDeliveredOnTheMainThreadInOrder) {
    std::vector<int> got;
    IEventHandler<TestEvent<6>>* h = EventManager::Instance()->AddListening<TestEvent<6>>([&](TestEvent<6>& e) {
        got.push_back(e.Value);
        if (e.Value == 2) {  // queued by a handler: same drain
            // Sent through the queue and not triggered directly, so it lands behind the events
            // already waiting instead of inside this delivery.
            auto again = EventManager::Instance()->TriggerEvent<TestEvent<6>>();
            again->Value = 3;
            EventSpawner::Instance()->TriggerInMainThread(std::move(again));
        }
    });
    EventSpawner* spawner = EventSpawner::Instance();
    std::thread worker([&] {
        for (int v : {1, 2}) {
            auto e = EventManager::Instance()->TriggerEvent<TestEvent<6>>();
            e->Value = v;
            spawner->TriggerInMainThread(std::move(e));
        }
    });
    // After the join both events are certain to be queued. The list is still empty, so queuing
    // alone has delivered nothing on the worker thread.
    worker.join();
    EXPECT_TRUE(got.empty());
    // A single tick is enough for all three, including the event that was added while the queue
    // was being emptied.
    engine.Tick(1.0f / 60);
    EXPECT_EQ(got, (std::vector<int>{1, 2, 3}));
    // The callback refers to the local list, so it has to be removed before that list goes away.
    EventManager::Instance()->RemoveListening<TestEvent<6>>(h);
}

}  // namespace
