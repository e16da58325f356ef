/*
 * Assembles the shorter tree of a customer that appears in place: no walking steps, no
 * WaitingCanOrder and no try-again conditions. The entering and bar phases are built separately
 * and joined by BuildRoot.
 */
#include "level/customer/ai/AICustomerGuide.h"

#include "level/customer/ai/AICustomerAction.h"

using namespace BehaviourTreeFramework;

namespace {

std::shared_ptr<BehaviourTreeActionNode> Leaf(const char* name, BehaviourTreeFunc func) {
    return BehaviourTreeActionNode::Create(name, std::move(func));
}

}  // namespace

void AICustomerGuide::Build() {
    using A = AICustomerAction;
    // WaitBorn is reused under another node name; the last step is the _Guide variant of the
    // change to the bar state.
    auto enterRoom = BehaviourTreeSequenceNode::Create(
        "EnterRoom", {Leaf("Appear", A::OnAppear), Leaf("WaitAppear", A::WaitBorn),
                      Leaf("ChangeCustomerStateToBar", A::ChangeCustomerStateToBar_Guide)});
    auto trySettle = BuildTrySettleAccounts();
    // Running out of patience leads directly to a clone of the settling subtree, the same one that
    // ends the bar sequence.
    auto judgeLosePatience = BehaviourTreeConditionNode::Create(
        "JudgeLosePatienceRoot", Leaf("JudgeLosePatience", A::DecreasePatience), trySettle->Clone(), nullptr);
    auto waitService = BehaviourTreeWhileNode::Create("WaitService", Leaf("CheckOrder", A::CheckOrder),
                                                      judgeLosePatience, BehaviourTreeState::Failure);
    auto atBar = BehaviourTreeSequenceNode::Create(
        "AtBar", {BuildCustomerRequest(), Leaf("Order", A::OnOrder), waitService, trySettle->Clone()});
    mAIBehaviourTreeNode = BuildRoot(enterRoom, atBar);
}
