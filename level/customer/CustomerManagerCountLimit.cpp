#include "level/customer/CustomerManagerCountLimit.h"

#include <string>

#include "app/economy/PropUtils.h"
#include "app/event/CustomerLeaveAllEvent.h"
#include "app/event/RefreshCustomerCountEvent.h"
#include "data/registry/CommonFormManager.h"
#include "engine/Log.h"
#include "framework/event/EventManager.h"

using Kettlemoor::CommonFormManager;

void CustomerManagerCountLimit::SetComeCustomerCount(int value) {
    CustomerManagerBase::SetComeCustomerCount(value);
    EventManager::Instance()
        ->TriggerEvent<Kettlemoor::RefreshCustomerCountEvent>()
        ->Data(GetRemainCustomerCount())
        .Trigger();
}

void CustomerManagerCountLimit::StartExtra() {
    mIsInExtra = true;
    const GlobalConfig* config = CommonFormManager::GlobalConfigAgent();
    const int propId = config ? config->AddExtraCustomerPropId : 0;
    const PropData* prop = CommonFormManager::GetPropData(propId);
    if (!prop) {
        engine::Log::Error("没有获取到增加顾客数量的道具信息，Id: " + std::to_string(propId));
        return;
    }
    int count = 0;
    if (Utils::TryGetPropIntValue(*prop, count)) ExtraCustomerCount += count;
}

void CustomerManagerCountLimit::OnCustomerBeginLeave() {
    if (mCustomerInStageCount > 0) --mCustomerInStageCount;
    if (mIsInExtra) {
        // No extra customer waits to come (they are not spawned yet): the extra ends once none is on stage.
        if (mCustomerInStageCount == 0) {
            mIsInExtra = false;
            EventManager::Instance()->TriggerEvent<Kettlemoor::CustomerLeaveAllEvent>()->Data().Trigger();
        }
        return;
    }
    ++mLeaveCustomerCount;
    if (mLeaveCustomerCount == GetTotalCustomerCount())
        EventManager::Instance()->TriggerEvent<Kettlemoor::CustomerLeaveAllEvent>()->Data().Trigger();
}

bool CustomerManagerCountLimit::IsGameEnd() const {
    const int total = CustomerCount + (mIsInExtra ? ExtraCustomerCount : 0);
    return total == mLeaveCustomerCount;
}
