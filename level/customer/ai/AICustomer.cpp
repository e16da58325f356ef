/*
 * Runs one customer's visit as a behaviour tree and cleans up when the visit is cut short. The
 * root switch picks a branch from State: entering, at the bar, leaving or out of the room. The
 * nodes get this agent as their input, and some of them change State to move the customer on.
 * ForceLeave can turn back a customer still walking in, and GiveUp ends a visit that cannot
 * succeed; both free the seat through ReleaseSeat.
 */
#include "level/customer/ai/AICustomer.h"

#include <utility>

#include "data/tables/CustomerData.h"
#include "data/tables/TimeNodeData.h"
#include "engine/Log.h"
#include "level/customer/Customer.h"
#include "level/customer/DineArea.h"
#include "level/customer/DineNumber.h"
#include "level/customer/ai/AICustomerAction.h"

AICustomer::AICustomer(std::shared_ptr<Customer> customer, std::shared_ptr<DineNumber> dineNumber)
    : CustomerAgent(std::move(customer)), DineNumberAgent(std::move(dineNumber)) {}

AICustomer::~AICustomer() = default;

void AICustomer::Update(float deltaTime) {
    // After GiveUp the tree stays still, so its OutRoom leaf cannot report the customer gone a
    // second time.
    if (mIsGivenUp || !mAIBehaviourTreeNode) return;
    mAIBehaviourTreeNode->Update(this, deltaTime);
}

void AICustomer::ReleaseSeat() {
    // Read before Recovery below, which clears the reservation's seat pointer. The customer has
    // its own pointer once it sets off for the seat; before that the reservation alone knows it.
    DineArea* seat = CustomerAgent ? CustomerAgent->DineAreaAgent : nullptr;
    if (!seat && DineNumberAgent) seat = DineNumberAgent->DineAreaAgent;
    if (seat) {
        seat->State = DineAreaState::Empty;
        seat->Recycle();
    }
    // With both links cleared, a second call finds no seat and frees nothing.
    if (CustomerAgent) CustomerAgent->DineAreaAgent = nullptr;
    if (DineNumberAgent) {
        DineNumberAgent->Recovery();
        DineNumberAgent.reset();
    }
}

void AICustomer::ForceLeave(bool isAngry) {
    switch (State) {
        case CustomerState::AtBar:
            // This method changes neither the seat nor State here; the ChangeCustomerStateToLeave
            // leaf handles both when the tree reaches it.
            if (CustomerAgent) CustomerAgent->ForceLeave(isAngry);
            break;
        case CustomerState::EnterRoom:
            ReleaseSeat();
            State = CustomerState::Leave;
            if (mAIBehaviourTreeNode) mAIBehaviourTreeNode->Reset();
            break;
        // A customer already leaving or gone is left alone, as is one that has not started.
        default:
            break;
    }
}

std::string AICustomer::CannotArriveReason() const {
    const Customer* customer = CustomerAgent.get();
    if (!customer) return "it was not made";
    if (!customer->CustomerDataAgent) return "no CustomerData row";
    if (!customer->AvatarData) return "no look to wear";
    if (customer->Speed() <= 0.0f) return "CustomerSpeed is not above 0";
    return {};
}

void AICustomer::GiveUp(const std::string& reason) {
    if (mIsGivenUp) return;
    // Set before the callbacks, so a nested call returns at once.
    mIsGivenUp = true;
    const int customerId = CustomerAgent && CustomerAgent->TimeNodeData ? CustomerAgent->TimeNodeData->CustomerId : 0;
    engine::Log::Error("Customer " + std::to_string(customerId) + " can never arrive (" + reason +
                       "): its seat is freed and it counts as gone");
    ReleaseSeat();
    State = CustomerState::OutRoom;
    if (OnLeaveBegin) OnLeaveBegin();
    if (CustomerAgent) CustomerAgent->Clear();
    // The manager may drop this agent here: nothing of it is touched afterwards.
    if (OnLeaveEnd) OnLeaveEnd();
}

// ---------------------------------------------------------------- shared parts of the trees

namespace {

using namespace BehaviourTreeFramework;

std::shared_ptr<BehaviourTreeActionNode> Leaf(const char* name, BehaviourTreeFunc func) {
    return BehaviourTreeActionNode::Create(name, std::move(func));
}

}  // namespace

AICustomer::Node AICustomer::BuildRoot(Node enterRoom, Node atBar) {
    auto walkToExit = BehaviourTreeSequenceNode::Create(
        "WalkToExitRoot",
        {Leaf("SetExit", AICustomerAction::SetWalkOutStage), Leaf("Walking", AICustomerAction::Walking)});
    // Leaving runs in order: report the start, walk to the exit, then switch to OutRoom, whose
    // leaf reports the end.
    auto leave = BehaviourTreeSequenceNode::Create(
        "Leave", {Leaf("LeaveRoomBegin", AICustomerAction::LeaveRoomBegin), walkToExit->Clone(),
                  Leaf("ChangeCustomerStateToOutRoom", AICustomerAction::ChangeCustomerStateToOutRoom)});
    // None has no entry, so Start has to set EnterRoom before the tree has a branch to run.
    BehaviourTreeSwitchNode<CustomerState>::NodeMap map;
    map[CustomerState::EnterRoom] = std::move(enterRoom);
    map[CustomerState::AtBar] = std::move(atBar);
    map[CustomerState::Leave] = leave;
    map[CustomerState::OutRoom] = Leaf("OutRoom", AICustomerAction::OutRoom);
    // "GetCustomerAIState"
    auto state = [](BehaviourTreeInput* input, float) { return static_cast<AICustomer*>(input)->State; };
    return BehaviourTreeSwitchNode<CustomerState>::Create("CustomerAI", state, std::move(map));
}

std::shared_ptr<BehaviourTreeConditionNode> AICustomer::BuildTrySettleAccounts() {
    // Shared ending of both outcomes: celebrate, wait for the clip, then free the seat and switch
    // to Leave. Each branch takes its own clone.
    auto leaveStage = BehaviourTreeSequenceNode::Create(
        "LeaveStage",
        {Leaf("Celebrate", AICustomerAction::CheckCelebrate), Leaf("CelebrateEnd", AICustomerAction::CelebrateEnd),
         Leaf("ChangeCustomerStateToLeave", AICustomerAction::ChangeCustomerStateToLeave)});
    auto settle = BehaviourTreeSequenceNode::Create(
        "SettleAccounts", {BehaviourTreeDelayNode::Create("DelayTime", kCheckoutDelay),
                           Leaf("AskToCheckout", AICustomerAction::AskToCheckout), leaveStage->Clone()});
    auto cancel = BehaviourTreeSequenceNode::Create(
        "Leave", {Leaf("CancelOrder", AICustomerAction::CancelOrder), leaveStage->Clone()});
    // NeedCheckout decides: Success leads to settle, which asks to pay after 0.5 seconds; Failure
    // leads to cancel.
    return BehaviourTreeConditionNode::Create("TrySettleAccounts", Leaf("NeedCheckout", AICustomerAction::NeedCheckout),
                                              settle, cancel);
}

AICustomer::Node AICustomer::BuildCustomerRequest() {
    // The middle leaf stays Running while the request is open, which holds back RequestEnd.
    return BehaviourTreeSequenceNode::Create("CustomerRequest",
                                             {Leaf("RequestBegin", AICustomerAction::OnRequestBegin),
                                              Leaf("CustomerRequesting", AICustomerAction::OnCustomerRequesting),
                                              Leaf("RequestEnd", AICustomerAction::OnRequestEnd)});
}
