/*
 * Checks who gets called when an Event is invoked, and in what order, as listeners are added,
 * removed and copied. The first tests use bare events whose listeners append to a list of strings,
 * so the calls and their order can be compared at once. The last one builds objects from a JSON
 * template, where calls name a target and a method, and watches the targets' active flags instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Template.h"
#include "engine/ui/Event.h"

using namespace engine;

namespace {

class EventHolder : public MonoBehaviour {
    KM_COMPONENT(EventHolder)
    Event<bool> onChanged;
};

}  // namespace

// Registration makes the type and its onChanged field known by name, which the template below uses
// to create the component and fill in the event's calls.
KM_REGISTER_COMPONENT(EventHolder, MonoBehaviour, onChanged)

namespace {

TEST(UIEventTest, RunTimeListenersComeAndGoWhilePersistentOnesStay) {
    Event<int> ev;
    std::vector<std::string> calls;
    ev.AddPersistentListener([&](int v) { calls.push_back("p" + std::to_string(v)); });
    ListenerId a = ev.AddListener([&](int v) { calls.push_back("a" + std::to_string(v)); });
    ev.AddListener([&](int v) { calls.push_back("b" + std::to_string(v)); });
    ev.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"p1", "a1", "b1"}));

    EXPECT_TRUE(ev.RemoveListener(a));
    // The id is already gone, so a second removal reports false and changes nothing.
    EXPECT_FALSE(ev.RemoveListener(a));
    calls.clear();
    ev.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"p2", "b2"}));

    ev.RemoveAllListeners();
    calls.clear();
    ev.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"p3"}));
    EXPECT_EQ(ev.GetPersistentEventCount(), 1);
    EXPECT_EQ(ev.GetListenerCount(), 0);
}

TEST(UIEventTest, ListenersChangingTheListDuringDelivery) {
    Event<> ev;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference. It receives its real
    // value before Invoke runs.
    ListenerId second = 0;
    ev.AddListener([&] {
        calls.push_back("first");
        ev.RemoveListener(second);                         // removed before its turn: not called
        ev.AddListener([&] { calls.push_back("late"); });  // called from the next Invoke
    });
    second = ev.AddListener([&] { calls.push_back("second"); });
    ev.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    ev.RemoveAllListeners();
    ev.AddListener([&] {
        calls.push_back("self");
        ev.RemoveAllListeners();
    });
    ev.AddListener([&] { calls.push_back("other"); });
    ev.Invoke();
    // The first call empties the list before "other" gets its turn, so this one finds nothing to
    // call and "self" appears once.
    ev.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"self"}));
}

TEST(UIEventTest, TemplateCallsSurviveRemoveAllAndFollowCopies) {
    Engine engine;
    auto tmpl = Template::Parse(R"({"name": "Root", "components": [
        {"type": "EventHolder", "onChanged": [{"target": "Child", "method": "SetActive"},
                                              {"target": "Other", "method": "SetActive", "argument": true}]}],
        "children": [{"name": "Child"}, {"name": "Other", "active": false}]})",
                                "test");
    ASSERT_TRUE(tmpl);
    GameObject* root = Instantiate(*tmpl);
    auto* holder = root->GetComponent<EventHolder>();
    GameObject* child = root->transform()->Find("Child")->gameObject();
    GameObject* other = root->transform()->Find("Other")->gameObject();
    // Calls that come from a template count as persistent, so this must leave both in place.
    holder->onChanged.RemoveAllListeners();
    holder->onChanged.Invoke(false);  // the first call passes the event's value, the second its own
    EXPECT_FALSE(child->activeSelf());
    EXPECT_TRUE(other->activeSelf());

    GameObject* copy = Instantiate(root);
    GameObject* copyChild = copy->transform()->Find("Child")->gameObject();
    // The copy's call must point at the copy's own Child. Were it still bound to the original,
    // child would become active and copyChild would stay off.
    copy->GetComponent<EventHolder>()->onChanged.Invoke(true);
    EXPECT_TRUE(copyChild->activeSelf());
    EXPECT_FALSE(child->activeSelf());
}

}  // namespace
