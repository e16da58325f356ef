#pragma once
// A small behaviour-tree engine, ticked by its owner once per frame.
//
//   using namespace BehaviourTreeFramework;
//   auto walk = BehaviourTreeActionNode::Create("Walk", [](BehaviourTreeInput* in, float dt) { ... });
//   auto root = BehaviourTreeSequenceNode::Create("Root", {walk, BehaviourTreeDelayNode::Create("Wait", 0.5f)});
//   root->Update(&input, deltaTime);   // every frame
//
// Nodes are shared (one node may sit under several parents, see Clone); progress lives in the nodes,
// so a tree serves one owner. Child lists and switch maps are held by shared pointer: a change made to
// them after Create is seen by the node, as the customer AI expects.
//
// The parallel node is kept as the game's original left it: each tick it runs only the children that
// are already in a run (CurState Running) and answers Running while one of them does, else Success.
// It never starts an idle child, so on its own it runs nothing; nothing in the game uses it.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace BehaviourTreeFramework {

enum class BehaviourTreeState : int32_t {
    None = -1,
    Running = 0,
    Failure = 1,
    Success = 2,
    Break = 3,
};

/// The owner's input, handed to every node of its tree; the engine never looks inside.
class BehaviourTreeInput {
public:
    virtual ~BehaviourTreeInput() = default;
};

class BehaviourTreeBaseNode;
class BehaviourTreeActionNode;
using BehaviourTreeNodePtr = std::shared_ptr<BehaviourTreeBaseNode>;
using BehaviourTreeNodeList = std::vector<BehaviourTreeNodePtr>;
using BehaviourTreeNodeListPtr = std::shared_ptr<BehaviourTreeNodeList>;
using BehaviourTreeFunc = std::function<BehaviourTreeState(BehaviourTreeInput*, float)>;

class BehaviourTreeBaseNode {
public:
    virtual ~BehaviourTreeBaseNode() = default;

    /// One tick: starts a run when idle, asks OnUpdate, ends the run on anything but Running.
    BehaviourTreeState Update(BehaviourTreeInput* input, float deltaTime);
    virtual void Reset() {}

    const std::string& Name() const { return mName; }

    /// None while idle, Running during a run.
    BehaviourTreeState CurState = BehaviourTreeState::None;

protected:
    explicit BehaviourTreeBaseNode(std::string name) : mName(std::move(name)) {}
    virtual void OnStart(BehaviourTreeInput* input) = 0;
    virtual void OnStop(BehaviourTreeInput* input) = 0;
    virtual BehaviourTreeState OnUpdate(BehaviourTreeInput* input, float deltaTime) = 0;

    std::string mName;
};

/// A leaf that calls the owner's function.
class BehaviourTreeActionNode : public BehaviourTreeBaseNode {
public:
    explicit BehaviourTreeActionNode(std::string name) : BehaviourTreeBaseNode(std::move(name)) {}
    static std::shared_ptr<BehaviourTreeActionNode> Create(std::string name, BehaviourTreeFunc func);
    std::shared_ptr<BehaviourTreeActionNode> Clone() const;

protected:
    void OnStart(BehaviourTreeInput*) override {}
    void OnStop(BehaviourTreeInput*) override {}
    BehaviourTreeState OnUpdate(BehaviourTreeInput* input, float deltaTime) override;

    BehaviourTreeFunc mFunc;
};

/// Base of the nodes with a child list; on its own it answers Success.
class BehaviourTreeCompositeNode : public BehaviourTreeBaseNode {
public:
    explicit BehaviourTreeCompositeNode(std::string name)
        : BehaviourTreeBaseNode(std::move(name)), mNodeList(std::make_shared<BehaviourTreeNodeList>()) {}

    const BehaviourTreeNodeListPtr& NodeList() const { return mNodeList; }

protected:
    void OnStart(BehaviourTreeInput*) override {}
    void OnStop(BehaviourTreeInput*) override {}
    BehaviourTreeState OnUpdate(BehaviourTreeInput*, float) override { return BehaviourTreeState::Success; }

    BehaviourTreeNodeListPtr mNodeList;
};

/// Runs its children in turn, one step per tick; goes back to the first only after passing the last.
class BehaviourTreeSequenceNode : public BehaviourTreeCompositeNode {
public:
    explicit BehaviourTreeSequenceNode(std::string name) : BehaviourTreeCompositeNode(std::move(name)) {}
    static std::shared_ptr<BehaviourTreeSequenceNode> Create(std::string name, BehaviourTreeNodeListPtr nodeList);
    static std::shared_ptr<BehaviourTreeSequenceNode> Create(std::string name, BehaviourTreeNodeList nodeList) {
        return Create(std::move(name), std::make_shared<BehaviourTreeNodeList>(std::move(nodeList)));
    }
    /// Same name and the same (shared) child list; only the clone's own position is new.
    std::shared_ptr<BehaviourTreeSequenceNode> Clone() const;

protected:
    BehaviourTreeState OnUpdate(BehaviourTreeInput* input, float deltaTime) override;
    int mRunningIndex = 0;
};

/// Tries its children in turn until one succeeds; keeps its position for good.
class BehaviourTreeSelectorNode : public BehaviourTreeCompositeNode {
public:
    explicit BehaviourTreeSelectorNode(std::string name) : BehaviourTreeCompositeNode(std::move(name)) {}
    static std::shared_ptr<BehaviourTreeSelectorNode> Create(std::string name, BehaviourTreeNodeListPtr nodeList);
    static std::shared_ptr<BehaviourTreeSelectorNode> Create(std::string name, BehaviourTreeNodeList nodeList) {
        return Create(std::move(name), std::make_shared<BehaviourTreeNodeList>(std::move(nodeList)));
    }

protected:
    BehaviourTreeState OnUpdate(BehaviourTreeInput* input, float deltaTime) override;
    int mRunningIndex = 0;
};

/// See the note at the top of this file.
class BehaviourTreeParallelNode : public BehaviourTreeCompositeNode {
public:
    explicit BehaviourTreeParallelNode(std::string name) : BehaviourTreeCompositeNode(std::move(name)) {}
    static std::shared_ptr<BehaviourTreeParallelNode> Create(std::string name, BehaviourTreeNodeListPtr nodeList);
    static std::shared_ptr<BehaviourTreeParallelNode> Create(std::string name, BehaviourTreeNodeList nodeList) {
        return Create(std::move(name), std::make_shared<BehaviourTreeNodeList>(std::move(nodeList)));
    }

protected:
    BehaviourTreeState OnUpdate(BehaviourTreeInput* input, float deltaTime) override;
};

/// Runs the judge, then the true or false node (in the same tick once the judge has decided).
class BehaviourTreeConditionNode : public BehaviourTreeBaseNode {
public:
    explicit BehaviourTreeConditionNode(std::string name) : BehaviourTreeBaseNode(std::move(name)) {}
    static std::shared_ptr<BehaviourTreeConditionNode> Create(std::string name,
                                                              std::shared_ptr<BehaviourTreeActionNode> judgeNode,
                                                              BehaviourTreeNodePtr trueNode,
                                                              BehaviourTreeNodePtr falseNode);
    std::shared_ptr<BehaviourTreeConditionNode> Clone() const;

protected:
    void OnStart(BehaviourTreeInput*) override {}
    void OnStop(BehaviourTreeInput*) override {}
    BehaviourTreeState OnUpdate(BehaviourTreeInput* input, float deltaTime) override;

    std::shared_ptr<BehaviourTreeActionNode> mJudgeNode;
    BehaviourTreeNodePtr mTrueNode;
    BehaviourTreeNodePtr mFalseNode;
    BehaviourTreeNodePtr mCurNode;
};

/// Runs the wrapped node and answers its result.
class BehaviourTreeDecorateNode : public BehaviourTreeBaseNode {
public:
    explicit BehaviourTreeDecorateNode(std::string name) : BehaviourTreeBaseNode(std::move(name)) {}
    static std::shared_ptr<BehaviourTreeDecorateNode> Create(std::string name, BehaviourTreeNodePtr node);

protected:
    void OnStart(BehaviourTreeInput*) override {}
    void OnStop(BehaviourTreeInput*) override {}
    BehaviourTreeState OnUpdate(BehaviourTreeInput* input, float deltaTime) override;

    BehaviourTreeNodePtr mNode;
};

/// Succeeds once its duration has passed; the elapsed time is never set back.
class BehaviourTreeDelayNode : public BehaviourTreeBaseNode {
public:
    explicit BehaviourTreeDelayNode(std::string name) : BehaviourTreeBaseNode(std::move(name)) {}
    static std::shared_ptr<BehaviourTreeDelayNode> Create(std::string name, float timeLimit);

protected:
    void OnStart(BehaviourTreeInput*) override {}
    void OnStop(BehaviourTreeInput*) override {}
    BehaviourTreeState OnUpdate(BehaviourTreeInput* input, float deltaTime) override;

    float mDuration = 0;
    float mTimeCount = 0;
};

/// Runs the action while the judge succeeds; the judge is asked again on every tick.
class BehaviourTreeWhileNode : public BehaviourTreeBaseNode {
public:
    explicit BehaviourTreeWhileNode(std::string name) : BehaviourTreeBaseNode(std::move(name)) {}
    static std::shared_ptr<BehaviourTreeWhileNode> Create(std::string name,
                                                          std::shared_ptr<BehaviourTreeActionNode> judgeNode,
                                                          BehaviourTreeNodePtr actionNode,
                                                          BehaviourTreeState returnState = BehaviourTreeState::Success);

protected:
    void OnStart(BehaviourTreeInput*) override {}
    void OnStop(BehaviourTreeInput*) override {}
    BehaviourTreeState OnUpdate(BehaviourTreeInput* input, float deltaTime) override;

    std::shared_ptr<BehaviourTreeActionNode> mJudgeNode;
    BehaviourTreeNodePtr mActionNode;
    BehaviourTreeNodePtr mCurNode;
    BehaviourTreeState mReturnState = BehaviourTreeState::Success;
};

/// Chooses a branch by a key computed from the input; the branch first runs on the next tick.
template <class T>
class BehaviourTreeSwitchNode : public BehaviourTreeBaseNode {
public:
    using StateFunc = std::function<T(BehaviourTreeInput*, float)>;
    using NodeMap = std::map<T, BehaviourTreeNodePtr>;
    using NodeMapPtr = std::shared_ptr<NodeMap>;

    explicit BehaviourTreeSwitchNode(std::string name) : BehaviourTreeBaseNode(std::move(name)) {}

    static std::shared_ptr<BehaviourTreeSwitchNode> Create(std::string name, StateFunc inputStateFunc,
                                                           NodeMapPtr nodeMap) {
        auto node = std::make_shared<BehaviourTreeSwitchNode>(std::move(name));
        node->mInputStateFunc = std::move(inputStateFunc);
        node->mDicNodeMap = std::move(nodeMap);
        return node;
    }
    static std::shared_ptr<BehaviourTreeSwitchNode> Create(std::string name, StateFunc inputStateFunc,
                                                           NodeMap nodeMap) {
        return Create(std::move(name), std::move(inputStateFunc), std::make_shared<NodeMap>(std::move(nodeMap)));
    }

    /// Drops the branch in progress, so the next tick computes the key again.
    void Reset() override { mCurNode.reset(); }

protected:
    void OnStart(BehaviourTreeInput*) override {}
    void OnStop(BehaviourTreeInput*) override {}
    BehaviourTreeState OnUpdate(BehaviourTreeInput* input, float deltaTime) override {
        if (mCurNode) {
            BehaviourTreeNodePtr branch = mCurNode;
            BehaviourTreeState result = branch->Update(input, deltaTime);
            if (result != BehaviourTreeState::Running) mCurNode.reset();
            return result;
        }
        if (!mInputStateFunc || !mDicNodeMap) return BehaviourTreeState::Failure;
        auto it = mDicNodeMap->find(mInputStateFunc(input, deltaTime));
        if (it == mDicNodeMap->end() || !it->second) return BehaviourTreeState::Failure;
        mCurNode = it->second;
        return BehaviourTreeState::Running;
    }

    BehaviourTreeNodePtr mCurNode;
    StateFunc mInputStateFunc;
    NodeMapPtr mDicNodeMap;
};

}  // namespace BehaviourTreeFramework
