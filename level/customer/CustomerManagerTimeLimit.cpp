/*
 * Ends a level by its clock: each clock change is announced as remaining time, and an extra chance
 * pushes the limit back.
 */
#include "level/customer/CustomerManagerTimeLimit.h"

#include "app/economy/PropUtils.h"
#include "app/event/RefreshGameTimeEvent.h"
#include "data/registry/CommonFormManager.h"
#include "engine/Log.h"
#include "framework/event/EventManager.h"
#include "level/customer/CycleCustomerQueue.h"

using Kettlemoor::CommonFormManager;

// The clock is stored first, since GetRemainTime reads it back for the event.
void CustomerManagerTimeLimit::SetElapsedTime(float value) {
    CustomerManagerBase::SetElapsedTime(value);
    EventManager::Instance()->TriggerEvent<Kettlemoor::RefreshGameTimeEvent>()->Data(GetRemainTime()).Trigger();
}

void CustomerManagerTimeLimit::StartExtra() {
    mIsInExtra = true;
    const GlobalConfig* config = CommonFormManager::GlobalConfigAgent();
    const PropData* prop = CommonFormManager::GetPropData(config ? config->AddExtraTimePropId : 0);
    if (!prop) {
        engine::Log::Error("没有获取到增加额外时间的道具信息");
        return;
    }
    int seconds = 0;
    // Seconds add up over several chances; a value that can't be read adds nothing.
    if (Utils::TryGetPropIntValue(*prop, seconds)) ExtraTime += static_cast<float>(seconds);
}

// The comparison is strict: with a limit of 60 and 30 extra seconds, the level still runs at
// exactly 90.
bool CustomerManagerTimeLimit::IsGameEnd() const {
    return ElapsedTime() > LevelTimeLimit + (mIsInExtra ? ExtraTime : 0.0f);
}

void CustomerManagerTimeLimit::InitCustomerQueue() {
    mFixCustomerQueue = std::make_unique<CycleCustomerQueue>(TimeLineData);
}
