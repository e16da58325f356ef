/*
 * Works out from the save whether each menu entry has something to claim and sends the answer as
 * an event. Each refresh starts from false and raises the event in either case, so a missing save
 * or a claimed reward also turns the dot off. Nothing here watches the save, so a refresh has to
 * be called after a change.
 */
#include "app/economy/RedPointManager.h"

#include "app/event/RedPointEvent.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "framework/event/EventManager.h"

namespace Kettlemoor {

namespace {

void Raise(RedPointEnum type, bool show) {
    EventManager::Instance()->TriggerEvent<RedPointEvent>()->Data(type, show).Trigger();
}

}  // namespace

void RedPointManager::RefreshPassCheckRedPoint() {
    bool show = false;
    const LocalData* localData = DataManager::CurrentLocalData();
    if (PassCheckLocalDataManager* passCheck = localData ? localData->PassCheckLocalDataManagerAgent() : nullptr) {
        for (const PassCheckLocalData& tier : passCheck->PassCheckLocalDataList()) {
            // One claimable reward on either track is enough, so the search stops at the first.
            if (tier.FreeItemState() == PassCheckRewardState::Unlocked ||
                tier.AdItemState() == PassCheckRewardState::Unlocked) {
                show = true;
                break;
            }
        }
    }
    Raise(RedPointEnum::PassCheck, show);
}

void RedPointManager::RefreshDailyRedPoint() {
    bool show = false;
    const LocalData* localData = DataManager::CurrentLocalData();
    if (::DailyLocalDataManager* daily = localData ? localData->DailyLocalDataManager() : nullptr) {
        for (const DailyLocalData& day : daily->DailyLocalDataList()) {
            if (day.State() == DailyRewardState::Unlocked) {
                show = true;
                break;
            }
        }
    }
    Raise(RedPointEnum::Daily, show);
}

void RedPointManager::RefreshTaskRedPoint() {
    bool show = false;
    const LocalData* localData = DataManager::CurrentLocalData();
    const KeyTaskLocalData* keyTask = localData ? localData->KeyTaskLocalDataAgent() : nullptr;
    const KeyTaskData* group = keyTask ? CommonFormManager::GetKeyTaskData(keyTask->TaskIdList()) : nullptr;
    // A group is looked up only when keyTask exists, so the loop can use keyTask without another
    // test.
    if (group && group->TaskIdList) {
        for (int taskId : *group->TaskIdList) {
            if (keyTask->IsTaskDone(taskId)) continue;
            const TaskData* task = CommonFormManager::GetTaskData(taskId);
            // A task without a table row is skipped. With 12 keys a target of 10 lights the dot
            // and one of 15 does not.
            if (task && task->TargetCount <= keyTask->KeyCount()) {
                show = true;
                break;
            }
        }
    }
    Raise(RedPointEnum::Task, show);
}

}  // namespace Kettlemoor
