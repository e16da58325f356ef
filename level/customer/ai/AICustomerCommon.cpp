/*
 * Assembles the tree of a customer that walks to its place, from small subtrees up to the two
 * phases handed to BuildRoot. The entering phase runs birth, waiting and the walk; the bar phase
 * runs the request, the wait to order, the order, the wait for service and the settling. Build
 * only wires nodes together; the steps themselves run when the finished tree is ticked.
 */
#include "level/customer/ai/AICustomerCommon.h"

#include "level/customer/ai/AICustomerAction.h"

using namespace BehaviourTreeFramework;

namespace {

std::shared_ptr<BehaviourTreeActionNode> Leaf(const char* name, BehaviourTreeFunc func) {
    return BehaviourTreeActionNode::Create(name, std::move(func));
}

}  // namespace

void AICustomerCommon::Build() {
    using A = AICustomerAction;
    auto walkToBar = BehaviourTreeSequenceNode::Create(
        "WalkToBarRoot",
        {Leaf("SetWalkToBar", A::SetWalkToBar), Leaf("Walking", A::Walking), Leaf("ArrivedBar", A::ArrivedBar),
         Leaf("ChangeCustomerStateToBar", A::ChangeCustomerStateToBar)});
    auto enterRoom = BehaviourTreeSequenceNode::Create(
        "EnterRoom", {Leaf("Born", A::OnBorn), Leaf("WaitBorn", A::WaitBorn), walkToBar->Clone()});

    // This subtree goes into three places, each time as a clone: the fallback branch of both
    // try-again conditions and the last step at the bar.
    auto trySettle = BuildTrySettleAccounts();
    auto useTryAgain = BehaviourTreeConditionNode::Create("UseTryAgainRoot", Leaf("UseTryAgain", A::UseTryAgain),
                                                          Leaf("True", A::TrueNode), trySettle->Clone());
    // The tests nest: UseTryAgain is asked only inside a branch of the all-happy check, and the
    // other branch goes straight to settling.
    auto needTryAgain = BehaviourTreeConditionNode::Create(
        "NeedTryAgainRoot", Leaf("IsTriggeredFailCondition_AllHappy", A::IsTriggeredFailCondition_AllHappy),
        useTryAgain, trySettle->Clone());
    auto losePatience =
        BehaviourTreeSequenceNode::Create("LosePatienceRoot", {Leaf("LosePatience", A::LosePatience), needTryAgain});
    // The null second branch means that a customer with patience left has nothing more to do here.
    auto judgeLosePatience = BehaviourTreeConditionNode::Create(
        "JudgeLosePatienceRoot", Leaf("JudgeLosePatience", A::DecreasePatience), losePatience->Clone(), nullptr);
    auto waitService = BehaviourTreeWhileNode::Create("WaitService", Leaf("CheckOrder", A::CheckOrder),
                                                      judgeLosePatience->Clone(), BehaviourTreeState::Failure);
    auto atBar =
        BehaviourTreeSequenceNode::Create("AtBar", {BuildCustomerRequest(), Leaf("WaitingCanOrder", A::WaitingCanOrder),
                                                    Leaf("Order", A::OnOrder), waitService, trySettle->Clone()});

    mAIBehaviourTreeNode = BuildRoot(enterRoom, atBar);
}
