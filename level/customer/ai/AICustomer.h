#pragma once
// The agent of one customer's behaviour tree: it carries the customer, its life state and its seat
// reservation to every node of the tree, and holds the tree's root.

#include <functional>
#include <memory>
#include <string>

#include "framework/bt/BehaviourTree.h"
#include "level/customer/ai/CustomerState.h"

class Customer;
class DineNumber;
class TimeNodeData;

class AICustomer : public BehaviourTreeFramework::BehaviourTreeInput {
public:
    AICustomer(std::shared_ptr<Customer> customer, std::shared_ptr<DineNumber> dineNumber);
    ~AICustomer() override;
    AICustomer(const AICustomer&) = delete;
    AICustomer& operator=(const AICustomer&) = delete;

    /// A node made for this customer alone (the guide's); declared first so it outlives the customer.
    std::shared_ptr<TimeNodeData> mOwnedTimeNodeData;
    std::shared_ptr<Customer> CustomerAgent;
    CustomerState State = CustomerState::None;
    /// The seat reservation while the customer walks in; none once seated.
    std::shared_ptr<DineNumber> DineNumberAgent;
    /// The customer starts to leave (none for the guide's customer).
    std::function<void()> OnLeaveBegin;
    /// The customer has left: the manager drops it.
    std::function<void()> OnLeaveEnd;
    BehaviourTreeFramework::BehaviourTreeNodePtr mAIBehaviourTreeNode;

    virtual void Start() { State = CustomerState::EnterRoom; }
    /// One tick of the tree.
    virtual void Update(float deltaTime);
    virtual void Build() {}

    void RegisterOnLeaveBegin(std::function<void()> callback) { OnLeaveBegin = std::move(callback); }
    void RegisterOnLeaveEnd(std::function<void()> callback) { OnLeaveEnd = std::move(callback); }
    void ChangeState(CustomerState state) { State = state; }
    /// The level sends the customer away: at the bar it runs out of patience; walking in it turns back.
    void ForceLeave(bool isAngry);

    /// The seat held through the reservation or as the customer's own goes back to the free seats,
    /// and the reservation to its pool.
    void ReleaseSeat();
    /// What keeps the customer from ever reaching its seat (no data row, no look, no speed); empty
    /// when nothing does. A missing avatar template shows only once the avatar is asked for.
    std::string CannotArriveReason() const;
    /// The customer can never arrive: an error line, its seat freed, and it leaves at once, so the
    /// level's counts still come out.
    void GiveUp(const std::string& reason);
    bool IsGivenUp() const { return mIsGivenUp; }

protected:
    using Node = BehaviourTreeFramework::BehaviourTreeNodePtr;
    /// Seconds a served customer waits before it pays.
    static constexpr float kCheckoutDelay = 0.5f;

    /// The root switch "CustomerAI" over the life state.
    static Node BuildRoot(Node enterRoom, Node atBar);
    /// "TrySettleAccounts": pay after a short wait when something was served, else cancel; then celebrate
    /// and free the seat.
    static std::shared_ptr<BehaviourTreeFramework::BehaviourTreeConditionNode> BuildTrySettleAccounts();
    /// "CustomerRequest": the request bubble until it closes.
    static Node BuildCustomerRequest();

private:
    bool mIsGivenUp = false;
};
