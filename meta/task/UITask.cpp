/*
 * Shows the current group's open tasks and keeps them in step with claims. Each OnShow reads the
 * save record and looks up the group, then fills and reveals the list and starts listening for
 * claims. A claim event leads back through the same lookup and list building, without the reveal.
 */
#include "meta/task/UITask.h"

#include <algorithm>
#include <string>

#include "app/economy/RedPointManager.h"
#include "app/view/UITaskPanel.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "data/save/KeyTaskLocalData.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "framework/event/EventManager.h"
#include "meta/task/TaskItemListController.h"
#include "meta/task/UIUnlockLevelTaskItem.h"
#include "meta/widget/RewardListSupport.h"

using Kettlemoor::CommonFormManager;
using Kettlemoor::GetTaskRewardEvent;

// Repeats the removal done in OnDisable, so the event manager keeps no listener that points at a
// destroyed window.
UITask::~UITask() { EventManager::Instance()->RemoveListening<GetTaskRewardEvent>(this); }

void UITask::Awake(const WindowParams& paramList) {
    MainMenuTabWindow::Awake(paramList);
    if (!mMainPanel && ObjPanel) mMainPanel = ObjPanel->GetComponent<UITaskPanel>();
    // Made when the main scene preloads the tab: its cards' pictures are ready before the first reveal.
    RewardListSupport::WarmUpTab("TaskItem");
}

void UITask::OnShow(const WindowParams& paramList) {
    MainMenuTabWindow::OnShow(paramList);
    UITaskPanel* panel = mMainPanel.Get();
    if (panel && panel->StrTitle) panel->StrTitle->SetText("key_task_title");
    // Nothing fills the unlock-gate card yet.
    if (panel && panel->UnlockLevelTaskItem) panel->UnlockLevelTaskItem->Hide();
    LocalData* data = DataManager::CurrentLocalData();
    mKeyTaskLocalData = data ? data->KeyTaskLocalDataAgent() : nullptr;
    if (!mKeyTaskLocalData) {
        engine::Log::Error("No KeyTaskLocalData");
        return;
    }
    mKeyTaskData = CommonFormManager::GetKeyTaskData(mKeyTaskLocalData->TaskIdList());
    if (!mKeyTaskData) return;
    InitTaskItem();
    // Reached only with a record and a group; a show that stopped earlier has no list to update.
    EventManager::Instance()->AddListening<GetTaskRewardEvent>(this);
}

void UITask::OnDisable() {
    MainMenuTabWindow::OnDisable();
    EventManager::Instance()->RemoveListening<GetTaskRewardEvent>(this);
}

// The cells must be bound before they can be revealed, hence the refresh first.
void UITask::InitTaskItem() {
    RefreshTaskItem();
    if (UITaskPanel* panel = mMainPanel.Get())
        if (TaskItemListController* list = panel->TaskItemListAgent.Get()) list->OnShow();
}

// Every entry gets the full key count; keys are not shared out between tasks. With 5 keys, tasks
// costing 3 and 4 both count as claimable, although paying for one may rule out the other.
std::vector<TaskDataInfo> UITask::BuildTaskList(const KeyTaskData& group, const KeyTaskLocalData& record) {
    std::vector<TaskDataInfo> entries;
    const int keys = record.KeyCount();
    for (int id : group.TaskIdList.value_or(std::vector<int>{})) {
        const TaskData* task = CommonFormManager::GetTaskData(id);
        if (!task) {
            engine::Log::Error("没有获取到任务数据，TaskId：" + std::to_string(id));
            continue;
        }
        if (record.IsTaskDone(id)) continue;
        entries.push_back(TaskDataInfo{task, keys});
    }
    // With 3 keys, task 1 costing 5, task 2 costing 2 and task 3 costing 3 come out as 2, 3, 1.
    std::stable_sort(entries.begin(), entries.end(), [](const TaskDataInfo& a, const TaskDataInfo& b) {
        if (a.CanGetReward() != b.CanGetReward()) return a.CanGetReward();
        return a.Data->Id < b.Data->Id;
    });
    return entries;
}

void UITask::RefreshTaskItem() {
    UITaskPanel* panel = mMainPanel.Get();
    TaskItemListController* list = panel ? panel->TaskItemListAgent.Get() : nullptr;
    if (!list || !mKeyTaskData || !mKeyTaskLocalData) return;
    const std::vector<TaskDataInfo> entries = BuildTaskList(*mKeyTaskData, *mKeyTaskLocalData);
    // The pointer to the local vector is enough, as the list controller copies the entries during
    // the call.
    list->RefreshData(&entries, 0);
}

void UITask::OnNotify(GetTaskRewardEvent&) {
    Kettlemoor::RedPointManager::Instance()->RefreshTaskRedPoint();
    if (!mKeyTaskLocalData) return;
    // Looked up again from the saved ids, so a claim that changes them brings in the new group. If
    // none is found, the list is left as it was.
    mKeyTaskData = CommonFormManager::GetKeyTaskData(mKeyTaskLocalData->TaskIdList());
    if (mKeyTaskData) RefreshTaskItem();
}
