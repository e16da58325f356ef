/*
 * Runs a behaviour tree one step at a time: a parent calls Update on a child, which wraps the
 * node's own OnUpdate in start and stop steps and hands back a state. Running means call again on
 * the next update; any other result ends the node's run. Composite nodes remember where they are
 * between updates in an index or a current-node pointer, and they move through their children over
 * several updates instead of finishing in one. Child lists are held by shared pointer, so several
 * nodes can refer to the same children.
 */
#include "framework/bt/BehaviourTree.h"

namespace BehaviourTreeFramework {

using State = BehaviourTreeState;

// CurState is None between runs, which is how the first call of a run is recognised. OnStop still
// sees Running, because the state goes back to None only afterwards. Once a run ends, its outcome
// exists only in the return value.
State BehaviourTreeBaseNode::Update(BehaviourTreeInput* input, float deltaTime) {
    if (CurState == State::None) {
        OnStart(input);
        CurState = State::Running;
    }
    State result = OnUpdate(input, deltaTime);
    if (result != State::Running) {
        OnStop(input);
        CurState = State::None;
    }
    return result;
}

// ---------------------------------------------------------------- action

std::shared_ptr<BehaviourTreeActionNode> BehaviourTreeActionNode::Create(std::string name, BehaviourTreeFunc func) {
    auto node = std::make_shared<BehaviourTreeActionNode>(std::move(name));
    node->mFunc = std::move(func);
    return node;
}

// Copies the name and function but not the progress, so the clone begins at its own start step.
std::shared_ptr<BehaviourTreeActionNode> BehaviourTreeActionNode::Clone() const { return Create(mName, mFunc); }

State BehaviourTreeActionNode::OnUpdate(BehaviourTreeInput* input, float deltaTime) {
    // A node without a function fails, whereas a missing child in a sequence or decorator counts
    // as success.
    return mFunc ? mFunc(input, deltaTime) : State::Failure;
}

// ---------------------------------------------------------------- sequence

std::shared_ptr<BehaviourTreeSequenceNode> BehaviourTreeSequenceNode::Create(std::string name,
                                                                             BehaviourTreeNodeListPtr nodeList) {
    auto node = std::make_shared<BehaviourTreeSequenceNode>(std::move(name));
    // Keeps the caller's list and not a copy, so children added to it later are seen by this node
    // too.
    node->mNodeList = std::move(nodeList);
    return node;
}

// The clone gets its own index but the same list, and therefore the same child nodes with their
// current state.
std::shared_ptr<BehaviourTreeSequenceNode> BehaviourTreeSequenceNode::Clone() const { return Create(mName, mNodeList); }

State BehaviourTreeSequenceNode::OnUpdate(BehaviourTreeInput* input, float deltaTime) {
    // The size is checked on each update because the shared list can change. An empty or null list
    // succeeds at once, and the index returns to 0 so that the next run begins with the first
    // child.
    if (!mNodeList || mRunningIndex >= static_cast<int>(mNodeList->size())) {
        mRunningIndex = 0;
        return State::Success;
    }
    BehaviourTreeNodePtr child = (*mNodeList)[static_cast<size_t>(mRunningIndex)];
    State result = child ? child->Update(input, deltaTime) : State::Success;
    switch (result) {
        case State::Success:
            // At most one child is updated per call, and even the last success reports Running.
            // Three children that succeed immediately need four updates: three return Running, the
            // fourth finds the index at 3 and returns Success.
            ++mRunningIndex;
            return State::Running;
        case State::Failure:
        case State::Break:
            return result;
        default:
            return State::Running;
    }
}

// ---------------------------------------------------------------- selector

std::shared_ptr<BehaviourTreeSelectorNode> BehaviourTreeSelectorNode::Create(std::string name,
                                                                             BehaviourTreeNodeListPtr nodeList) {
    auto node = std::make_shared<BehaviourTreeSelectorNode>(std::move(name));
    node->mNodeList = std::move(nodeList);
    return node;
}

State BehaviourTreeSelectorNode::OnUpdate(BehaviourTreeInput* input, float deltaTime) {
    // Reached when there is nothing left to try. With two children that fail at once, updates one
    // and two return Running and the third returns Failure.
    if (!mNodeList || mRunningIndex >= static_cast<int>(mNodeList->size())) return State::Failure;
    BehaviourTreeNodePtr child = (*mNodeList)[static_cast<size_t>(mRunningIndex)];
    // A null child counts as failed, so the selector moves past it to the next one; in a sequence
    // a null child succeeds for the same effect.
    State result = child ? child->Update(input, deltaTime) : State::Failure;
    switch (result) {
        case State::Success:
            return State::Success;
        case State::Failure:
            ++mRunningIndex;
            return State::Running;
        default:
            return State::Running;
    }
}

// ---------------------------------------------------------------- parallel

std::shared_ptr<BehaviourTreeParallelNode> BehaviourTreeParallelNode::Create(std::string name,
                                                                             BehaviourTreeNodeListPtr nodeList) {
    auto node = std::make_shared<BehaviourTreeParallelNode>(std::move(name));
    node->mNodeList = std::move(nodeList);
    return node;
}

State BehaviourTreeParallelNode::OnUpdate(BehaviourTreeInput* input, float deltaTime) {
    if (!mNodeList) return State::Success;
    bool anyRunning = false;
    // A copy: a child may change the shared list while it runs.
    BehaviourTreeNodeList children = *mNodeList;
    for (const BehaviourTreeNodePtr& child : children) {
        // Only children already marked Running are updated; this loop does not start others. A
        // child that finishes goes back to None and is skipped from then on, not started again.
        if (!child || child->CurState != State::Running) continue;
        if (child->Update(input, deltaTime) == State::Running) anyRunning = true;
    }
    // Child failures are not passed on: the node reports Success as soon as no child is running
    // any more.
    return anyRunning ? State::Running : State::Success;
}

// ---------------------------------------------------------------- condition

std::shared_ptr<BehaviourTreeConditionNode> BehaviourTreeConditionNode::Create(
    std::string name, std::shared_ptr<BehaviourTreeActionNode> judgeNode, BehaviourTreeNodePtr trueNode,
    BehaviourTreeNodePtr falseNode) {
    auto node = std::make_shared<BehaviourTreeConditionNode>(std::move(name));
    node->mJudgeNode = std::move(judgeNode);
    node->mTrueNode = std::move(trueNode);
    node->mFalseNode = std::move(falseNode);
    return node;
}

std::shared_ptr<BehaviourTreeConditionNode> BehaviourTreeConditionNode::Clone() const {
    return Create(mName, mJudgeNode, mTrueNode, mFalseNode);
}

State BehaviourTreeConditionNode::OnUpdate(BehaviourTreeInput* input, float deltaTime) {
    // mCurNode holds the stage between updates: empty means a new decision, the judge node means
    // still deciding, anything else is the chosen branch. The judge is not asked again while a
    // branch runs.
    if (!mCurNode) mCurNode = mJudgeNode;
    if (mCurNode && mCurNode == mJudgeNode) {
        State judged = mJudgeNode->Update(input, deltaTime);
        switch (judged) {
            case State::Running:
                return State::Running;
            case State::Success:
                mCurNode = mTrueNode;
                break;
            case State::Failure:
                mCurNode = mFalseNode;
                break;
            default:
                mCurNode.reset();
                return judged;
        }
    }
    // Covers a missing branch as well as a missing judge node. Otherwise the branch gets its first
    // update in the same call in which the judge decided.
    if (!mCurNode) return State::Success;
    // The local copy keeps the branch alive for the whole call even if mCurNode is cleared while
    // it runs.
    BehaviourTreeNodePtr chosen = mCurNode;
    State result = chosen->Update(input, deltaTime);
    if (result != State::Running) mCurNode.reset();
    return result;
}

// ---------------------------------------------------------------- decorator

std::shared_ptr<BehaviourTreeDecorateNode> BehaviourTreeDecorateNode::Create(std::string name,
                                                                             BehaviourTreeNodePtr node) {
    auto made = std::make_shared<BehaviourTreeDecorateNode>(std::move(name));
    made->mNode = std::move(node);
    return made;
}

State BehaviourTreeDecorateNode::OnUpdate(BehaviourTreeInput* input, float deltaTime) {
    return mNode ? mNode->Update(input, deltaTime) : State::Success;
}

// ---------------------------------------------------------------- delay

std::shared_ptr<BehaviourTreeDelayNode> BehaviourTreeDelayNode::Create(std::string name, float timeLimit) {
    auto node = std::make_shared<BehaviourTreeDelayNode>(std::move(name));
    node->mDuration = timeLimit;
    return node;
}

State BehaviourTreeDelayNode::OnUpdate(BehaviourTreeInput*, float deltaTime) {
    // Counting from 0 with a limit of 1.0 and steps of 0.4, the total reaches 0.4, 0.8 and 1.2, so
    // the third update succeeds. The overshoot of 0.2 is not handed on.
    mTimeCount += deltaTime;
    return mTimeCount >= mDuration ? State::Success : State::Running;
}

// ---------------------------------------------------------------- while

std::shared_ptr<BehaviourTreeWhileNode> BehaviourTreeWhileNode::Create(
    std::string name, std::shared_ptr<BehaviourTreeActionNode> judgeNode, BehaviourTreeNodePtr actionNode,
    BehaviourTreeState returnState) {
    auto node = std::make_shared<BehaviourTreeWhileNode>(std::move(name));
    node->mJudgeNode = std::move(judgeNode);
    node->mActionNode = std::move(actionNode);
    node->mReturnState = returnState;
    return node;
}

State BehaviourTreeWhileNode::OnUpdate(BehaviourTreeInput* input, float deltaTime) {
    if (!mCurNode) mCurNode = mJudgeNode;
    bool judgeSucceeded = false;
    if (mCurNode && mCurNode == mJudgeNode) {
        State judged = mJudgeNode->Update(input, deltaTime);
        switch (judged) {
            case State::Running:
                return State::Running;
            // A failed judgement is the normal way out of the loop and is therefore reported as
            // Success.
            case State::Failure:
                mCurNode.reset();
                return State::Success;
            case State::Success:
                mCurNode = mActionNode;
                judgeSucceeded = true;
                break;
            default:
                mCurNode.reset();
                return judged;
        }
    }
    // Without an action node a successful judgement keeps the loop running, so it merely waits for
    // the judge to fail; without a judge node the loop ends at once.
    if (!mCurNode) return judgeSucceeded ? State::Running : State::Success;
    BehaviourTreeNodePtr action = mCurNode;
    // Cleared before the action runs, so the next update asks the judge again even if the action
    // is still running. Such an action continues its run, without a new start step, once the judge
    // succeeds again.
    mCurNode.reset();
    State result = action->Update(input, deltaTime);
    // Only Break from the action ends the loop, with the state chosen at creation; Success and
    // Failure both lead to another round.
    return result == State::Break ? mReturnState : State::Running;
}

}  // namespace BehaviourTreeFramework
