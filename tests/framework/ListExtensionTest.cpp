// Queue and stack views of a plain list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/util/ListExtension.h"

namespace {

using List = std::vector<std::string>;

// Runs queue and stack operations on a plain vector: the front is the queue's head, the back is
// the stack's top, and both kinds of add append. Table rows compare the returned element and the
// remaining list, and a second test covers lists that are empty or null.
TEST(ListExtension, QueueAndStackOperationsOnOneList) {
    struct Case {
        const char* name;
        std::string (*op)(List&);
        std::string result;
        List after;
    };
    const Case cases[] = {
        {"Dequeue", [](List& l) { return ListExtension::Dequeue(l); }, "a", {"b", "c"}},
        {"Pop", [](List& l) { return ListExtension::Pop(l); }, "c", {"a", "b"}},
        {"QueuePeek", [](List& l) { return ListExtension::QueuePeek(l); }, "a", {"a", "b", "c"}},
        {"StackPeek", [](List& l) { return ListExtension::StackPeek(l); }, "c", {"a", "b", "c"}},
        {"Enqueue",
         [](List& l) {
             ListExtension::Enqueue(l, "d");
             return std::string();
         },
         "",
         {"a", "b", "c", "d"}},
        {"Push",
         [](List& l) {
             ListExtension::Push(l, "d");
             return std::string();
         },
         "",
         {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        List list{"a", "b", "c"};
        EXPECT_EQ(c.op(list), c.result);
        EXPECT_EQ(list, c.after);
    }
}

TEST(ListExtension, EmptyOrAbsentListsFailToGiveAndIgnoreAdds) {
    List empty;
    // A typed null pointer, so the calls below take the form that accepts a pointer to a list.
    List* absent = nullptr;
    // Turns a thrown InvalidOperationError into its text. An operation that does not throw yields
    // "no error", which matches no expected message; other exception types escape and fail the
    // test.
    auto message = [](auto&& op) -> std::string {
        try {
            op();
        } catch (const InvalidOperationError& e) {
            return e.what();
        }
        return "no error";
    };
    EXPECT_EQ(message([&] { ListExtension::Pop(empty); }), "The Stack is empty.");
    EXPECT_EQ(message([&] { ListExtension::StackPeek(absent); }), "The Stack is empty.");
    EXPECT_EQ(message([&] { ListExtension::Dequeue(absent); }), "The Queue is empty.");
    EXPECT_EQ(message([&] { ListExtension::QueuePeek(empty); }), "The Queue is empty.");
    // Adding has no result to give, so a missing list is skipped without an exception, and no list
    // is created in its place.
    ListExtension::Push(absent, "x");
    ListExtension::Enqueue(absent, "x");
    EXPECT_EQ(absent, nullptr);
}

}  // namespace
