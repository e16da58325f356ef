/*
 * Runs a level with a fixed number of customers and raises the leave-all event when the last of
 * them begins to leave. Regular customers come from the timeline queue and extra ones from a
 * second queue; mIsInExtra picks the queue that is read and the way departures are counted.
 * InitCustomerQueue has to come before StartExtra, because extra customers are copied from the
 * timeline queue.
 */
#include "level/customer/CustomerManagerCountLimit.h"

#include <string>

#include "app/economy/PropUtils.h"
#include "app/event/CustomerLeaveAllEvent.h"
#include "app/event/RefreshCustomerCountEvent.h"
#include "data/registry/CommonFormManager.h"
#include "engine/Log.h"
#include "framework/event/EventManager.h"
#include "level/customer/ExtraCustomerQueue.h"
#include "level/customer/FixCustomerQueue.h"

using Kettlemoor::CommonFormManager;

namespace {

void RaiseLeaveAll() { EventManager::Instance()->TriggerEvent<Kettlemoor::CustomerLeaveAllEvent>()->Data().Trigger(); }

}  // namespace

// The new value is stored before the event goes out, because the remaining count it carries is
// worked out from the stored one.
void CustomerManagerCountLimit::SetComeCustomerCount(int value) {
    CustomerManagerBase::SetComeCustomerCount(value);
    EventManager::Instance()
        ->TriggerEvent<Kettlemoor::RefreshCustomerCountEvent>()
        ->Data(GetRemainCustomerCount())
        .Trigger();
}

void CustomerManagerCountLimit::InitCustomerQueue() {
    mFixCustomerQueue = std::make_unique<FixCustomerQueue>(TimeLineData);
}

void CustomerManagerCountLimit::TryCreateCustomer() {
    if (IsGameEnd()) return;
    if (mIsInExtra)
        TryPopCustomer(mExtraCustomerQueue.get());
    else
        TryPopCustomer(mFixCustomerQueue.get());
}

void CustomerManagerCountLimit::StartExtra() {
    mIsInExtra = true;
    // Made before anything can fail, so the spawner always finds the queue of an extra.
    if (!mExtraCustomerQueue) mExtraCustomerQueue = std::make_unique<ExtraCustomerQueue>();
    const GlobalConfig* config = CommonFormManager::GlobalConfigAgent();
    const int propId = config ? config->AddExtraCustomerPropId : 0;
    const PropData* prop = CommonFormManager::GetPropData(propId);
    if (!prop) {
        engine::Log::Error("没有获取到增加顾客数量的道具信息，Id: " + std::to_string(propId));
        return;
    }
    int count = 0;
    if (!Utils::TryGetPropIntValue(*prop, count)) return;
    // With a prop value of 3 and nodes to copy, three nodes are queued and ExtraCustomerCount
    // grows by 3, on top of earlier grants.
    for (int i = 0; i < count; ++i) {
        const std::optional<CustomerTimeNodeData> node =
            mFixCustomerQueue ? mFixCustomerQueue->GetNextFromExtraQueue() : std::nullopt;
        // A level without timeline nodes has nothing to copy: no extra customer comes.
        if (!node) break;
        ++ExtraCustomerCount;
        mExtraCustomerQueue->Push(*node, ElapsedTime(), mIntervalTime);
    }
    // Nothing came of it and nobody is left on stage: the extra is over at once.
    if (mExtraCustomerQueue->IsEmpty() && mCustomerInStageCount <= 0) {
        mIsInExtra = false;
        RaiseLeaveAll();
    }
}

void CustomerManagerCountLimit::OnCustomerBeginLeave() {
    --mCustomerInStageCount;
    // Departures during an extra leave mLeaveCustomerCount alone; the extra ends once its queue is
    // empty and the stage is clear. The flag drops before the event, so a handler already sees the
    // extra closed.
    if (mIsInExtra) {
        if ((!mExtraCustomerQueue || mExtraCustomerQueue->IsEmpty()) && mCustomerInStageCount <= 0) {
            mIsInExtra = false;
            RaiseLeaveAll();
        }
        return;
    }
    ++mLeaveCustomerCount;
    // Equality raises the event just at the departure that reaches the total, not at one beyond
    // it.
    if (mLeaveCustomerCount == GetTotalCustomerCount()) RaiseLeaveAll();
}

// With 10 regular customers gone and 3 extras granted, the total is 13 against 10 departures and
// the level goes on; when the extra closes, the total falls back to 10 and the level has ended.
bool CustomerManagerCountLimit::IsGameEnd() const {
    const int total = CustomerCount + (mIsInExtra ? ExtraCustomerCount : 0);
    return total == mLeaveCustomerCount;
}
