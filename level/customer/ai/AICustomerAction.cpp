/*
 * Supplies the leaves of the customer's behaviour tree, from birth at the entrance to the exit.
 * They answer Running to be asked again, Success when done or true, Failure for a false condition
 * or a missing customer, and Break after some state changes. Leaves keep nothing of their own
 * between ticks; progress lives in the agent, the customer and the seat. The seat passes from the
 * reservation to the customer on the way in and is freed when the customer turns to leave.
 */
#include "level/customer/ai/AICustomerAction.h"

#include "engine/Math.h"
#include "level/LevelManager.h"
#include "level/customer/Customer.h"
#include "level/customer/DineArea.h"
#include "level/customer/DineNumber.h"
#include "level/customer/RoleRender.h"
#include "level/customer/ai/AICustomer.h"
#include "level/stage/StageUtils.h"

namespace {

using State = BehaviourTreeFramework::BehaviourTreeState;

// Unchecked cast: the input has to be an AICustomer, which AICustomer::Update ensures by passing
// itself.
AICustomer* Agent(BehaviourTreeFramework::BehaviourTreeInput* input) { return static_cast<AICustomer*>(input); }

/// The agent's customer; the tree of an agent without one does nothing but fail.
Customer* Guest(BehaviourTreeFramework::BehaviourTreeInput* input) {
    AICustomer* agent = Agent(input);
    return agent ? agent->CustomerAgent.get() : nullptr;
}

engine::Vector3 PosByTile(const Tile2& tile) {
    LevelManager* level = LevelManager::Instance();
    return level ? level->GetPosByTile(tile) : engine::Vector3();
}

/// The reservation's seat and its hand-back, shared by the common and the guide's arrival.
void Seat(AICustomer& agent, Customer& customer) {
    // Recovery clears the reservation's seat pointer, so customer.DineAreaAgent must already have
    // been set by SetWalkToBar or OnAppear.
    if (agent.DineNumberAgent) {
        agent.DineNumberAgent->Recovery();
        agent.DineNumberAgent.reset();
    }
    if (DineArea* seat = customer.DineAreaAgent) {
        seat->State = DineAreaState::HasSomeone;
        customer.Sit();
    }
}

}  // namespace

State AICustomerAction::OnBorn(Input* input, float) {
    AICustomer* agent = Agent(input);
    Customer* customer = Guest(input);
    if (!customer) return State::Failure;
    std::string reason = agent->CannotArriveReason();
    // No avatar is requested for a customer already known to be stuck.
    if (reason.empty()) {
        customer->OnBorn(customer->GetEnterTilePos(), true);
        // The avatar pool answers at once: without an avatar now there will never be one.
        if (!customer->RoleRenderAgent) reason = "no avatar could be made";
    }
    if (!reason.empty()) {
        // GiveUp may drop the agent, so nothing but the return follows.
        agent->GiveUp(reason);
        return State::Failure;
    }
    return State::Success;
}

// Arrival without a walk: the customer takes over the seat and is born on its tile, where OnBorn
// uses the entrance. Without a seat it falls back to a default Tile2.
State AICustomerAction::OnAppear(Input* input, float) {
    AICustomer* agent = Agent(input);
    Customer* customer = Guest(input);
    if (!customer) return State::Failure;
    DineArea* seat = agent->DineNumberAgent ? agent->DineNumberAgent->DineAreaAgent : nullptr;
    if (seat) {
        seat->State = DineAreaState::Ordered;
        customer->DineAreaAgent = seat;
    }
    std::string reason = agent->CannotArriveReason();
    if (reason.empty()) {
        customer->OnBorn(seat ? seat->Data.TilePos : Tile2(), false);
        if (!customer->RoleRenderAgent) reason = "no avatar could be made";
    }
    if (!reason.empty()) {
        agent->GiveUp(reason);
        return State::Failure;
    }
    return State::Success;
}

// Keeps answering Running until the avatar exists, since a role without one cannot be placed or
// moved.
State AICustomerAction::WaitBorn(Input* input, float) {
    Customer* customer = Guest(input);
    if (!customer) return State::Failure;
    return customer->RoleRenderAgent ? State::Success : State::Running;
}

State AICustomerAction::SetWalkToBar(Input* input, float) {
    AICustomer* agent = Agent(input);
    Customer* customer = Guest(input);
    if (!customer) return State::Failure;
    DineArea* seat = agent->DineNumberAgent ? agent->DineNumberAgent->DineAreaAgent : nullptr;
    // Asked again on a later tick, until the reservation has a seat.
    if (!seat) return State::Running;
    seat->State = DineAreaState::Ordered;
    customer->DineAreaAgent = seat;
    // The offset shifts the goal sideways from the tile: a tile at x 3 with OffsetX 0.5 gives 3.5.
    customer->FindPath(PosByTile(seat->Data.TilePos) + engine::Vector3(seat->Data.OffsetX, 0, 0));
    // Seconds of an earlier walk would otherwise count towards this one.
    customer->WalkingTime = 0.0f;
    return State::Success;
}

State AICustomerAction::Walking(Input* input, float deltaTime) {
    Customer* customer = Guest(input);
    if (!customer) return State::Failure;
    return customer->Walking(deltaTime) ? State::Success : State::Running;
}

State AICustomerAction::ArrivedBar(Input* input, float) {
    Customer* customer = Guest(input);
    if (!customer) return State::Failure;
    Seat(*Agent(input), *customer);
    return State::Success;
}

// Seats nobody, unlike the guide's version below, so ArrivedBar has to come first.
State AICustomerAction::ChangeCustomerStateToBar(Input* input, float) {
    Agent(input)->State = CustomerState::AtBar;
    return State::Success;
}

// Does the work of ArrivedBar and ChangeCustomerStateToBar in one tick.
State AICustomerAction::ChangeCustomerStateToBar_Guide(Input* input, float) {
    Customer* customer = Guest(input);
    if (!customer) return State::Failure;
    Seat(*Agent(input), *customer);
    Agent(input)->State = CustomerState::AtBar;
    return State::Success;
}

State AICustomerAction::OnRequestBegin(Input* input, float) {
    Customer* customer = Guest(input);
    if (!customer) return State::Failure;
    customer->OnRequestBegin();
    return State::Success;
}

State AICustomerAction::OnCustomerRequesting(Input* input, float) {
    Customer* customer = Guest(input);
    if (!customer) return State::Failure;
    // Still requesting means Running, so Success marks the moment the request has closed.
    return customer->IsCustomerRequesting() ? State::Running : State::Success;
}

State AICustomerAction::OnRequestEnd(Input* input, float) {
    Customer* customer = Guest(input);
    if (!customer) return State::Failure;
    customer->HideRequestUI();
    return State::Success;
}

State AICustomerAction::WaitingCanOrder(Input* input, float) {
    Customer* customer = Guest(input);
    if (!customer) return State::Failure;
    return customer->mCanCustomerOrder ? State::Success : State::Running;
}

State AICustomerAction::OnOrder(Input* input, float) {
    Customer* customer = Guest(input);
    if (!customer) return State::Failure;
    customer->Order();
    return State::Success;
}

// Failure here is an answer, not an error: the customer's order is empty.
State AICustomerAction::CheckOrder(Input* input, float) {
    Customer* customer = Guest(input);
    if (!customer) return State::Failure;
    return customer->IsCustomerOrderEmpty() ? State::Failure : State::Success;
}

// A condition with a side effect: each tick calls the customer's DecreasePatience, and Success
// means patience has run out. A result of 0.2 gives Failure, 0 gives Success.
State AICustomerAction::DecreasePatience(Input* input, float deltaTime) {
    Customer* customer = Guest(input);
    if (!customer) return State::Failure;
    return customer->DecreasePatience(deltaTime) <= 0.0f ? State::Success : State::Failure;
}

State AICustomerAction::LosePatience(Input* input, float) {
    Customer* customer = Guest(input);
    if (!customer) return State::Failure;
    customer->OnLosePatience();
    return State::Success;
}

State AICustomerAction::IsTriggeredFailCondition_AllHappy(Input* input, float) {
    Customer* customer = Guest(input);
    if (!customer) return State::Failure;
    return customer->IsTriggeredFailCondition_AllHappy() ? State::Success : State::Failure;
}

State AICustomerAction::UseTryAgain(Input* input, float) {
    Customer* customer = Guest(input);
    if (!customer) return State::Failure;
    // The flag is read and left as it is, so repeated ticks give the same answer until something
    // else changes it.
    return customer->mUseTryAgain ? State::Success : State::Failure;
}

// Unconditional Success, for a place in a tree that needs a node but no check.
State AICustomerAction::TrueNode(Input*, float) { return State::Success; }

State AICustomerAction::NeedCheckout(Input* input, float) {
    Customer* customer = Guest(input);
    if (!customer) return State::Failure;
    return customer->NeedCheckout() ? State::Success : State::Failure;
}

State AICustomerAction::AskToCheckout(Input* input, float) {
    Customer* customer = Guest(input);
    if (!customer) return State::Failure;
    customer->AskToCheckout();
    return State::Success;
}

State AICustomerAction::CancelOrder(Input* input, float) {
    Customer* customer = Guest(input);
    if (!customer) return State::Failure;
    customer->CancelOrder();
    return State::Success;
}

State AICustomerAction::CheckCelebrate(Input* input, float) {
    Customer* customer = Guest(input);
    if (!customer) return State::Failure;
    customer->CheckCelebrate();
    return State::Success;
}

State AICustomerAction::CelebrateEnd(Input* input, float) {
    Customer* customer = Guest(input);
    if (!customer) return State::Failure;
    RoleRender* avatar = customer->RoleRenderAgent.Get();
    // Waits while the avatar is in CheckOrder, so something has to move it out of that state
    // before the customer can leave. With no avatar, or no celebration started, it passes at once.
    return avatar && avatar->IsAnimeState(RoleRender::RoleAnimeState::CheckOrder) ? State::Running : State::Success;
}

State AICustomerAction::ChangeCustomerStateToLeave(Input* input, float) {
    AICustomer* agent = Agent(input);
    if (Customer* customer = Guest(input)) {
        if (DineArea* seat = customer->DineAreaAgent) {
            seat->State = DineAreaState::Empty;
            seat->Recycle();
        }
        // Cleared so that a later ReleaseSeat cannot free a seat someone else may hold by then.
        customer->DineAreaAgent = nullptr;
    }
    agent->State = CustomerState::Leave;
    // Break, not Success: State no longer matches the branch that is running.
    return State::Break;
}

// Reached by a customer that finished at the bar and by one that ForceLeave turned back while
// walking in.
State AICustomerAction::LeaveRoomBegin(Input* input, float) {
    AICustomer* agent = Agent(input);
    if (agent->OnLeaveBegin) agent->OnLeaveBegin();
    return State::Success;
}

State AICustomerAction::SetWalkOutStage(Input* input, float) {
    Customer* customer = Guest(input);
    if (!customer) return State::Failure;
    // The exit is given as a tile; its world position passes through FixScreenEdge before a path
    // is sought.
    customer->FindPath(Utils::FixScreenEdge(PosByTile(customer->GetExitTilePos())));
    customer->WalkingTime = 0.0f;
    // The customer's own step; the agent's OnLeaveBegin callback has already run in
    // LeaveRoomBegin.
    customer->OnLeaveBegin();
    return State::Success;
}

State AICustomerAction::ChangeCustomerStateToOutRoom(Input* input, float) {
    Agent(input)->State = CustomerState::OutRoom;
    return State::Break;
}

State AICustomerAction::OutRoom(Input* input, float) {
    AICustomer* agent = Agent(input);
    // The customer finishes first, because the callback below may drop the agent and its hold on
    // the customer.
    if (Customer* customer = Guest(input)) customer->OnLeaveEnd();
    // The manager drops the agent here; nothing of it is touched afterwards.
    if (agent->OnLeaveEnd) agent->OnLeaveEnd();
    return State::Success;
}
