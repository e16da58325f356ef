/*
 * Runs a level's customers from the timeline queue to their removal. Init stores the timeline and,
 * through OnStart, sets the clock and the come count back to zero. Each update then moves one
 * clock, lets the queue's due head take a seat if one can be reserved, and ticks the agents. An
 * agent is given both its customer and the seat reservation, and its leave-end callback takes it
 * off the list. The timeline, the spawning and the AI are paused by separate flags.
 */
#include "level/customer/CustomerManagerBase.h"

#include <algorithm>
#include <string>

#include "app/event/PropFullPatientTimeOutEvent.h"
#include "data/tables/LevelTimelineData.h"
#include "data/tables/TimeNodeData.h"
#include "data/world/WorldStageDataInfo.h"
#include "engine/Log.h"
#include "framework/event/EventManager.h"
#include "level/LevelManager.h"
#include "level/customer/Customer.h"
#include "level/customer/CustomerAtBarState.h"
#include "level/customer/DineArea.h"
#include "level/customer/DineAreaManager.h"
#include "level/customer/DineNumber.h"
#include "level/customer/ExtraCustomerQueue.h"
#include "level/customer/FixCustomerQueue.h"
#include "level/customer/GuideCustomerConfig.h"
#include "level/customer/ai/AICustomer.h"
#include "level/customer/ai/AICustomerCommon.h"
#include "level/customer/ai/AICustomerGuide.h"
#include "level/stage/StageManager.h"

CustomerManagerBase::CustomerManagerBase() = default;
CustomerManagerBase::~CustomerManagerBase() = default;

// ---------------------------------------------------------------- set-up

void CustomerManagerBase::Init(const LevelTimelineData* timeLineData) {
    // Without a timeline nothing is touched: earlier data and counters stay as they were.
    if (!timeLineData) {
        engine::Log::Error("没有获取到 Timeline 数据!!!");
        return;
    }
    TimeLineData = timeLineData;
    LevelManager* level = LevelManager::Instance();
    const WorldStageDataInfo* stage = level ? level->CurrentWoldStageData : nullptr;
    LevelDataAgent = stage ? stage->GetLevelData(timeLineData->LevelId) : nullptr;
    OnStart();
}

void CustomerManagerBase::OnStart() {
    InitCustomerQueue();
    if (mFixCustomerQueue) mFixCustomerQueue->Reset(0.0f);
    mIsInExtra = false;
    SetComeCustomerCount(0);
    SetElapsedTime(0.0f);
    mPausedTime = 0.0f;
}

void CustomerManagerBase::Clear() {
    // Looped over as a copy, so an agent dropped from the list by one of these steps neither
    // breaks the loop nor is destroyed in the middle of its step.
    const auto agents = mAICustomerList;
    for (const auto& agent : agents) {
        agent->ReleaseSeat();
        // Bubbles closed without their animation, the avatar back to its pool.
        if (Customer* customer = agent->CustomerAgent.get()) customer->Clear();
    }
    mAICustomerList.clear();
    mIsInExtra = false;
    SetComeCustomerCount(0);
    SetElapsedTime(0.0f);
    mPausedTime = 0.0f;
    // 0 means not read yet: GetTotalCustomerCount then takes the total from the next queue.
    mTotalCustomerCount = 0;
    mLeaveCustomerCount = 0;
    mCustomerInStageCount = 0;
    mFixCustomerQueue.reset();
    mExtraCustomerQueue.reset();
}

void CustomerManagerBase::OnUpdate(float deltaTime) {
    if (deltaTime <= 0) return;
    // One clock moves per step: the paused time, the cake's hold or the level time. A paused
    // timeline therefore freezes the hold too. With 0.5 s of hold left and a step of 0.7 s, the
    // hold ends at 0 and the remaining 0.2 s is not added to the level time.
    if (mIsTimelinePaused) {
        mPausedTime += deltaTime;
    } else if (mIsUseFullPatienceProp) {
        mFullPatienceTime -= deltaTime;
        if (mFullPatienceTime <= 0) {
            mFullPatienceTime = 0;
            // Cleared before the event goes out, so a listener already finds the hold over.
            mIsUseFullPatienceProp = false;
            EventManager::Instance()->TriggerEvent<Kettlemoor::PropFullPatientTimeOutEvent>()->Data().Trigger();
        }
    } else {
        SetElapsedTime(ElapsedTime() + deltaTime);
    }
    // Not tied to the timeline pause: a customer already due can still come in while the clock
    // stands.
    if (!mIsCustomerPaused) TryCreateCustomer();
    if (mIsAIPaused) return;
    // The copy keeps an agent alive when its own step ends in RemoveCustomer; it is let go only at
    // the clear below. Agents added during the loop get their first tick on the next update.
    mTickList = mAICustomerList;
    for (const auto& agent : mTickList) {
        // A customer cleared away by an earlier one's step this frame is not ticked again.
        if (std::find(mAICustomerList.begin(), mAICustomerList.end(), agent) == mAICustomerList.end()) continue;
        agent->Update(deltaTime);
    }
    mTickList.clear();
}

int CustomerManagerBase::GetTotalCustomerCount() {
    if (mTotalCustomerCount == 0 && mFixCustomerQueue) mTotalCustomerCount = mFixCustomerQueue->CustomerCount;
    return mTotalCustomerCount;
}

// ---------------------------------------------------------------- spawning

void CustomerManagerBase::TryCreateCustomer() {
    if (!IsGameEnd()) TryPopCustomer(mFixCustomerQueue.get());
}

// Answers whether a customer was due, not whether it came in. The head is only peeked at until a
// seat is reserved, so without one it stays queued and is tried again on the next update.
bool CustomerManagerBase::TryPopCustomer(CustomerQueue* queue) {
    if (!queue) return false;
    const std::optional<CustomerTimeNodeData> head = queue->TryPeek(ElapsedTime());
    if (!head) return false;
    if (std::shared_ptr<DineNumber> reservation = DineAreaManager::Instance()->GetDineNumber(-1)) {
        queue->Dequeue();
        CreateDineCustomer(head->Data, std::move(reservation));
    }
    return true;
}

namespace {

const InOutData* StageInOutData() {
    StageManager* stage = StageManager::Current();
    return stage ? stage->GetInOutData() : nullptr;
}

}  // namespace

void CustomerManagerBase::CreateDineCustomer(const TimeNodeData* data, std::shared_ptr<DineNumber> dineNumber) {
    // Read before CustomerEnter raises the count, so it is the number of earlier arrivals: an
    // index of 3 makes the fourth customer the VIP.
    const bool isVip = ComeCustomerCount() == mVipTimeNodeDataIndex;
    const InOutData* inOut = StageInOutData();
    auto customer = std::make_shared<Customer>(this, data, isVip);
    customer->InOutDataAgent = inOut;
    // Taken now because the reservation is moved into the agent on the next line.
    DineArea* seat = dineNumber ? dineNumber->DineAreaAgent : nullptr;
    auto agent = std::make_shared<AICustomerCommon>(std::move(customer), std::move(dineNumber));
    agent->RegisterOnLeaveBegin([this] { OnCustomerBeginLeave(); });
    // Captures a bare pointer: a shared one stored in the agent's own callback would keep the
    // agent alive for good. Both callbacks are registered before CustomerEnter starts the agent.
    agent->RegisterOnLeaveEnd([this, raw = agent.get()] { RemoveCustomer(raw); });
    if (seat) seat->State = DineAreaState::Reserve;
    CustomerEnter(std::move(agent));
}

void CustomerManagerBase::CustomerEnter(std::shared_ptr<AICustomer> agent) {
    if (!agent) return;
    SetComeCustomerCount(ComeCustomerCount() + 1);
    agent->Build();
    agent->Start();
    mAICustomerList.push_back(std::move(agent));
    ++mCustomerInStageCount;
}

// Compares addresses only, so a repeated call for an agent already removed does nothing.
void CustomerManagerBase::RemoveCustomer(const AICustomer* agent) {
    auto it = std::find_if(mAICustomerList.begin(), mAICustomerList.end(),
                           [agent](const std::shared_ptr<AICustomer>& a) { return a.get() == agent; });
    if (it != mAICustomerList.end()) mAICustomerList.erase(it);
}

// Seats a scripted customer outside the timeline. It raises neither the come count nor the
// in-stage count, so it does not shift which timeline customer becomes the VIP. Null without a
// configuration or a seat.
std::shared_ptr<AICustomer> CustomerManagerBase::CreateGuideCustomer(const GuideCustomerConfig* config) {
    if (!config) {
        engine::Log::Error("没有获取到引导顾客的配置信息");
        return nullptr;
    }
    auto node = std::make_shared<TimeNodeData>();
    node->Time = 0;
    node->CustomerId = config->CustomerId;
    node->FoodIdList = config->FoodIdList;
    const InOutData* inOut = StageInOutData();
    auto customer = std::make_shared<Customer>(this, node.get(), false);
    customer->InOutDataAgent = inOut;
    DineAreaManager* seats = DineAreaManager::Instance();
    std::shared_ptr<DineNumber> reservation =
        seats->CanGetDineNumber() ? seats->GetDineNumber(config->PosIndex) : nullptr;
    if (!reservation) {
        engine::Log::Error("引导流程中没有获取到空闲的用餐座位，座位编号：" + std::to_string(config->PosIndex));
        return nullptr;
    }
    auto agent = std::make_shared<AICustomerGuide>(std::move(customer), std::move(reservation));
    // The customer holds its node by bare pointer, and this node belongs to no timeline, so the
    // agent has to own it for as long as the customer may read it.
    agent->mOwnedTimeNodeData = std::move(node);
    agent->RegisterOnLeaveEnd([this, raw = agent.get()] { RemoveCustomer(raw); });
    agent->Build();
    agent->Start();
    mAICustomerList.push_back(agent);
    return agent;
}

// ---------------------------------------------------------------- pauses

void CustomerManagerBase::PauseTimeline() {
    // Restarted here so that the paused time measures the current pause alone.
    mPausedTime = 0;
    mIsTimelinePaused = true;
}

void CustomerManagerBase::ResumeTimeline(float) {
    mIsTimelinePaused = false;
    mPausedTime = 0;
}

// Stops the spawning in either case; the flag decides whether the avatars freeze as well. The
// agents go on ticking, since OnUpdate checks a separate flag for the AI.
void CustomerManagerBase::PauseCustomer(bool isAnimationPaused) {
    mIsCustomerPaused = true;
    if (!isAnimationPaused) return;
    for (const auto& agent : mAICustomerList)
        if (agent->CustomerAgent) agent->CustomerAgent->Pause();
}

void CustomerManagerBase::ResumeCustomer(bool isAnimationResume) {
    mIsCustomerPaused = false;
    if (!isAnimationResume) return;
    for (const auto& agent : mAICustomerList)
        if (agent->CustomerAgent) agent->CustomerAgent->Resume();
}

// ---------------------------------------------------------------- customers

void CustomerManagerBase::ForceAllCustomerLeave(bool isAngry) {
    // A copy, because an agent may take itself off the list while it is being sent away.
    const auto agents = mAICustomerList;
    for (const auto& agent : agents) agent->ForceLeave(isAngry);
}

// A customer blocks the answer while it enters the room, or while it is at the bar and not yet
// Leaved. One in any other state counts as gone, even if still listed; an empty list answers true.
bool CustomerManagerBase::IsAllCustomerLeaved() const {
    for (const auto& agent : mAICustomerList) {
        if (agent->State == CustomerState::EnterRoom) return false;
        if (agent->State == CustomerState::AtBar &&
            (!agent->CustomerAgent || agent->CustomerAgent->CurAtBarState() != CustomerAtBarState::Leaved))
            return false;
    }
    return true;
}

std::vector<Customer*> CustomerManagerBase::GetBarCustomerList() const {
    std::vector<Customer*> list;
    for (const auto& agent : mAICustomerList)
        if (agent->State == CustomerState::AtBar && agent->CustomerAgent) list.push_back(agent->CustomerAgent.get());
    return list;
}

bool CustomerManagerBase::CanServed(const Food* food) const {
    for (const auto& agent : mAICustomerList)
        if (agent->CustomerAgent && agent->CustomerAgent->IsNeedFood(food)) return true;
    return false;
}

// Picks the customer with the least patience among those the food fits. The comparison is strict,
// so a tie goes to the earlier one in the list: with 12, 8 and 8 the second is chosen. Null when
// nobody needs the food.
Customer* CustomerManagerBase::GetCustomerServed(const Food* food) const {
    Customer* chosen = nullptr;
    for (const auto& agent : mAICustomerList) {
        Customer* customer = agent->CustomerAgent.get();
        if (!customer || !customer->IsNeedFood(food)) continue;
        if (!chosen || customer->CurPatience < chosen->CurPatience) chosen = customer;
    }
    return chosen;
}

bool CustomerManagerBase::CanUsePatienceFullProp() const {
    if (mIsUseFullPatienceProp) return false;
    for (const auto& agent : mAICustomerList) {
        const Customer* customer = agent->CustomerAgent.get();
        // The exact float comparison works after a refill because the refill stores this same
        // converted maximum.
        if (customer && !customer->mUseFullPatienceProp &&
            customer->CurPatience != static_cast<float>(customer->PatienceMax()) && customer->IsOrderState())
            return true;
    }
    return false;
}

void CustomerManagerBase::SetCustomerPatienceFull(int fullPatienceTime) {
    for (const auto& agent : mAICustomerList) {
        Customer* customer = agent->CustomerAgent.get();
        // Customers already at 0 patience or with nothing left to serve are passed over, so the
        // cake does not revive anyone.
        if (!customer || !customer->IsOrderState() || customer->CurPatience <= 0 || customer->IsCustomerOrderEmpty())
            continue;
        customer->mUseFullPatienceProp = true;
        customer->CurPatience = static_cast<float>(customer->PatienceMax());
        customer->mFullPatiencePropTime += static_cast<float>(fullPatienceTime);
        customer->ShowPatiencePropFly();
    }
    // Set even when no customer qualified: the level clock stands still until OnUpdate has counted
    // this down.
    mFullPatienceTime = static_cast<float>(fullPatienceTime);
    mIsUseFullPatienceProp = true;
}

void CustomerManagerBase::ResetPatienceFull() {
    for (const auto& agent : mAICustomerList) {
        Customer* customer = agent->CustomerAgent.get();
        // Unlike the cake, this does not pass over customers at 0 patience, so those who ran out
        // are refilled too.
        if (!customer || !customer->IsOrderState() || customer->IsCustomerOrderEmpty()) continue;
        customer->mUseTryAgain = true;
        customer->CurPatience = static_cast<float>(customer->PatienceMax());
    }
}
