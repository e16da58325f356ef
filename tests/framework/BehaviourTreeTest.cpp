// Node results over ticks for every node kind of the behaviour-tree engine.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "framework/bt/BehaviourTree.h"

namespace BehaviourTreeFramework {
// GoogleTest finds this printer through the namespace of its argument type, so it has to sit
// beside the enum. With it, a failed comparison shows state names instead of raw numbers.
void PrintTo(BehaviourTreeState s, std::ostream* os) {
    // Indexed by the enum value plus one, so the names must follow the values from -1 upward. A
    // further state needs its entry here.
    static const char* names[] = {"None", "Running", "Failure", "Success", "Break"};
    *os << names[static_cast<int>(s) + 1];
}
}  // namespace BehaviourTreeFramework

using namespace BehaviourTreeFramework;
using S = BehaviourTreeState;
using Results = std::vector<S>;

namespace {

/// An action that answers a script of results (the last one repeats) and counts its calls.
struct Scripted {
    // Must hold at least one result: the index below is limited to size() - 1, which would wrap
    // around for an empty script.
    Results script;
    int calls = 0;
    std::shared_ptr<BehaviourTreeActionNode> node;

    // The node's callback keeps a pointer to this object. It must therefore stay where it was
    // built, neither copied nor moved, for as long as the node may be updated.
    explicit Scripted(Results s) : script(std::move(s)) {
        node = BehaviourTreeActionNode::Create("scripted", [this](BehaviourTreeInput*, float) {
            // With {Failure, Success}, call 0 gives Failure, call 1 gives Success, and call 2 is
            // held at index 1 and gives Success again.
            S r = script[std::min<size_t>(static_cast<size_t>(calls), script.size() - 1)];
            ++calls;
            return r;
        });
    }
};

// The position in a run is kept by the node and not here, so a second Tick on the same node
// carries on where the first one stopped.
Results Tick(BehaviourTreeBaseNode& node, int ticks, float dt = 0.1f) {
    Results out;
    BehaviourTreeInput input;
    for (int i = 0; i < ticks; ++i) out.push_back(node.Update(&input, dt));
    return out;
}

TEST(BehaviourTree, SequenceStepsThroughChildrenOnePerTick) {
    Scripted a({S::Success}), b({S::Success}), c({S::Success});
    auto seq = BehaviourTreeSequenceNode::Create("seq", {a.node, b.node, c.node});
    // A child's success moves the sequence on but is answered with Running. Three children
    // therefore take four ticks, and the last tick merely finds that none are left.
    EXPECT_EQ(Tick(*seq, 4), (Results{S::Running, S::Running, S::Running, S::Success}));
    EXPECT_EQ(a.calls + b.calls + c.calls, 3) << "no child runs on the fourth tick";
    // An empty list and a null list pointer are treated alike: there is nothing to do, so the
    // sequence succeeds at once.
    EXPECT_EQ(Tick(*BehaviourTreeSequenceNode::Create("empty", BehaviourTreeNodeList{}), 1), (Results{S::Success}));
    EXPECT_EQ(Tick(*BehaviourTreeSequenceNode::Create("absent", BehaviourTreeNodeListPtr{}), 1), (Results{S::Success}));
}

TEST(BehaviourTree, SequenceResumesAtTheChildThatFailed) {
    Scripted a({S::Success}), b({S::Failure, S::Success});
    auto seq = BehaviourTreeSequenceNode::Create("seq", {a.node, b.node});
    // Tick 1 passes a, tick 2 fails at b, tick 3 asks b again and passes, and tick 4 reports the
    // end. The failure does not send the sequence back to a.
    EXPECT_EQ(Tick(*seq, 4), (Results{S::Running, S::Failure, S::Running, S::Success}));
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 2);
}

TEST(BehaviourTree, SequenceSeesChildrenAddedAfterCreate) {
    auto list = std::make_shared<BehaviourTreeNodeList>();
    auto seq = BehaviourTreeSequenceNode::Create("seq", list);
    Scripted a({S::Success});
    // The sequence keeps the shared list itself and not a copy of it, so a child pushed after
    // Create still takes part.
    list->push_back(a.node);
    EXPECT_EQ(Tick(*seq, 2), (Results{S::Running, S::Success}));
    EXPECT_EQ(a.calls, 1);
}

TEST(BehaviourTree, SelectorKeepsItsPositionForGood) {
    Scripted a({S::Failure}), b({S::Running, S::Success});
    auto sel = BehaviourTreeSelectorNode::Create("sel", {a.node, b.node});
    // The failure of a is answered with Running and moves the selector to b. Ticks 2 and 3 run b
    // to its success, and tick 4 starts at b again instead of a.
    EXPECT_EQ(Tick(*sel, 4), (Results{S::Running, S::Running, S::Success, S::Success}));
    EXPECT_EQ(a.calls, 1) << "a later run starts at the child that last succeeded";

    Scripted x({S::Failure});
    auto allFail = BehaviourTreeSelectorNode::Create("fail", {x.node});
    // The first tick uses up the single child. After that the selector stands past the end and
    // answers Failure without calling anything.
    EXPECT_EQ(Tick(*allFail, 3), (Results{S::Running, S::Failure, S::Failure}));
    EXPECT_EQ(x.calls, 1);
}

TEST(BehaviourTree, ConditionRunsTheChosenBranchInTheSameTick) {
    struct Case {
        const char* name;
        // The length of the expected list below also decides how many ticks a case runs.
        Results judge;
        bool withTrue, withFalse;
        Results expected;
    };
    const Case cases[] = {
        {"true branch at once", {S::Success}, true, true, {S::Failure}},  // true node answers Failure
        {"false branch at once", {S::Failure}, true, true, {S::Break}},   // false node answers Break
        {"no false node", {S::Failure}, true, false, {S::Success}},
        {"judge running", {S::Running, S::Success}, true, true, {S::Running, S::Failure}},
        {"judge breaks", {S::Break}, true, true, {S::Break}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two branches answer differently, and neither answers Success, so a result shows
        // which branch ran. Success is left to mean that there was no branch to run.
        Scripted judge(c.judge), yes({S::Failure}), no({S::Break});
        auto cond = BehaviourTreeConditionNode::Create("cond", judge.node, c.withTrue ? yes.node : nullptr,
                                                       c.withFalse ? no.node : nullptr);
        EXPECT_EQ(Tick(*cond, static_cast<int>(c.expected.size())), c.expected);
    }
}

TEST(BehaviourTree, ConditionDoesNotJudgeAgainWhileTheBranchRuns) {
    Scripted judge({S::Success}), branch({S::Running, S::Running, S::Success});
    auto cond = BehaviourTreeConditionNode::Create("cond", judge.node, branch.node, nullptr);
    // Tick 1 judges and starts the branch, ticks 2 and 3 go straight to the branch, and tick 4
    // judges afresh and gets the branch's repeated Success.
    EXPECT_EQ(Tick(*cond, 4), (Results{S::Running, S::Running, S::Success, S::Success}));
    EXPECT_EQ(judge.calls, 2) << "asked on the first tick, and again only after the branch ended";
}

TEST(BehaviourTree, DelayCountsTimeAndNeverResets) {
    auto delay = BehaviourTreeDelayNode::Create("wait", 0.5f);
    // The time adds up to 0.2, 0.4 and 0.6, so the third tick is the first to reach 0.5.
    EXPECT_EQ(Tick(*delay, 3, 0.2f), (Results{S::Running, S::Running, S::Success}));
    // Had the time been cleared on success, this tick would stand at 0.2 and answer Running.
    EXPECT_EQ(Tick(*delay, 1, 0.2f), (Results{S::Success}));
    auto exact = BehaviourTreeDelayNode::Create("exact", 0.5f);
    // Both 0.25 and 0.5 are exact in binary, so this really tests equality and not a rounding
    // error.
    EXPECT_EQ(Tick(*exact, 2, 0.25f), (Results{S::Running, S::Success})) << "equal counts as reached";
}

TEST(BehaviourTree, SwitchChoosesThenRunsTheBranchFromTheNextTick) {
    enum class Mood { Calm, Angry, Lost };
    Mood mood = Mood::Calm;
    Scripted calm({S::Running, S::Success});
    auto sw = BehaviourTreeSwitchNode<Mood>::Create(
        "switch", [&](BehaviourTreeInput*, float) { return mood; },
        BehaviourTreeSwitchNode<Mood>::NodeMap{{Mood::Calm, calm.node}});
    // The first tick picks the branch without running it, so three ticks make two calls. The
    // branch's own results then come through unchanged.
    EXPECT_EQ(Tick(*sw, 3), (Results{S::Running, S::Running, S::Success}));
    EXPECT_EQ(calm.calls, 2);
    // The finished branch has been let go, so the new key takes effect on the next tick.
    mood = Mood::Lost;
    EXPECT_EQ(Tick(*sw, 2), (Results{S::Failure, S::Failure})) << "no branch: the key is computed again";

    // Reset drops the branch in progress.
    mood = Mood::Calm;
    Tick(*sw, 2);  // chose, ran once (Running)
    sw->Reset();
    mood = Mood::Angry;
    EXPECT_EQ(Tick(*sw, 1), (Results{S::Failure}));
}

TEST(BehaviourTree, WhileLoopsUntilTheJudgeFailsOrTheActionBreaks) {
    Scripted judge({S::Success}), work({S::Success});
    auto forever = BehaviourTreeWhileNode::Create("loop", judge.node, work.node);
    // A successful action never ends the loop. It is answered with Running, and the next tick
    // starts another pass.
    EXPECT_EQ(Tick(*forever, 5), Results(5, S::Running));
    EXPECT_EQ(judge.calls, 5) << "the judge is asked on every tick";

    Scripted judge2({S::Success}), breaker({S::Success, S::Break});
    // The last argument is the answer given when the action breaks. Here it is Failure, to tell it
    // apart from the Success of a loop that ends normally.
    auto breaking = BehaviourTreeWhileNode::Create("break", judge2.node, breaker.node, S::Failure);
    EXPECT_EQ(Tick(*breaking, 2), (Results{S::Running, S::Failure}));

    Scripted judge3({S::Success, S::Failure}), work3({S::Success});
    auto ending = BehaviourTreeWhileNode::Create("end", judge3.node, work3.node);
    // A judge that fails is the normal way out, so the loop reports Success.
    EXPECT_EQ(Tick(*ending, 2), (Results{S::Running, S::Success}));

    Scripted judge4({S::Success});
    // A missing action still lets the loop go round while the judge agrees, but a missing judge
    // ends it at once, even with an action present.
    EXPECT_EQ(Tick(*BehaviourTreeWhileNode::Create("no action", judge4.node, nullptr), 1), (Results{S::Running}));
    EXPECT_EQ(Tick(*BehaviourTreeWhileNode::Create("no judge", nullptr, work.node), 1), (Results{S::Success}));
}

TEST(BehaviourTree, LeafAndDecoratorDefaults) {
    // Nodes with nothing inside differ: an action without a function fails, while a decorator
    // without a child succeeds.
    EXPECT_EQ(Tick(*BehaviourTreeActionNode::Create("none", nullptr), 1), (Results{S::Failure}));
    EXPECT_EQ(Tick(*BehaviourTreeDecorateNode::Create("bare", nullptr), 1), (Results{S::Success}));
    Scripted inner({S::Running, S::Break});
    EXPECT_EQ(Tick(*BehaviourTreeDecorateNode::Create("wrap", inner.node), 2), (Results{S::Running, S::Break}));
}

TEST(BehaviourTree, ParallelRunsOnlyChildrenAlreadyInARun) {
    Scripted a({S::Running, S::Running, S::Success}), b({S::Success});
    auto par = BehaviourTreeParallelNode::Create("par", {a.node, b.node});
    EXPECT_EQ(Tick(*par, 1), (Results{S::Success})) << "idle children are not started";
    EXPECT_EQ(a.calls + b.calls, 0);
    BehaviourTreeInput input;
    // The Running answer leaves a in the middle of a run, and that is what makes the parallel node
    // pick it up below.
    a.node->Update(&input, 0.1f);  // a enters a run elsewhere
    // The direct update took the first script entry, so these two ticks get the second and third.
    // b has not started a run and is passed over.
    EXPECT_EQ(Tick(*par, 2), (Results{S::Running, S::Success}));
    EXPECT_EQ(b.calls, 0);
}

TEST(BehaviourTree, ClonesShareTheirChildrenButNotTheirOwnPosition) {
    Scripted a({S::Running, S::Success}), b({S::Success});
    auto seq = BehaviourTreeSequenceNode::Create("seq", {a.node, b.node});
    auto clone = seq->Clone();
    EXPECT_EQ(Tick(*seq, 1), (Results{S::Running}));
    // The state belongs to the shared action node, so it is visible to both the sequence and its
    // clone.
    EXPECT_EQ(a.node->CurState, S::Running);
    EXPECT_EQ(Tick(*clone, 1), (Results{S::Running})) << "the clone starts at its own first child";
    EXPECT_EQ(a.calls, 2) << "and drives the same action node";
    // The clone's tick finished the action, so its state is back to None, although the first
    // sequence has not moved past it.
    EXPECT_EQ(a.node->CurState, S::None);

    Scripted judge({S::Failure}), no({S::Success});
    auto cond = BehaviourTreeConditionNode::Create("cond", judge.node, nullptr, no.node);
    EXPECT_EQ(Tick(*cond->Clone(), 1), (Results{S::Success}));
    EXPECT_EQ(no.calls, 1);
    // A cloned action calls the same function and so reads on in the same script, whose last entry
    // repeats.
    EXPECT_EQ(Tick(*a.node->Clone(), 1), (Results{S::Success}));
}

}  // namespace
