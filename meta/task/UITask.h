#pragma once

#include <vector>

#include "app/event/GetTaskRewardEvent.h"
#include "app/view/UITaskPanel.h"
#include "framework/event/IEventHandler.h"
#include "meta/menu/MainMenuTabWindow.h"
#include "meta/task/TaskDataInfo.h"

class KeyTaskLocalData;
class KeyTaskData;

/// The key-task tab: the open tasks of the current group. Its view is UITaskPanel.
class UITask : public MainMenuTabWindow, public IEventHandler<Kettlemoor::GetTaskRewardEvent> {
public:
    ~UITask() override;

    void Awake(const WindowParams& paramList) override;
    void OnShow(const WindowParams& paramList) override;
    void OnDisable() override;
    /// A task was claimed (its card already took the keys and granted): the red dot, the group and the list.
    void OnNotify(Kettlemoor::GetTaskRewardEvent& msg) override;

    /// The current group's tasks not yet done, claimable first, then by ascending id.
    static std::vector<TaskDataInfo> BuildTaskList(const KeyTaskData& group, const KeyTaskLocalData& record);

    UITaskPanel* MainPanel() const { return mMainPanel.Get(); }
    const KeyTaskData* CurrentGroup() const { return mKeyTaskData; }

private:
    void InitTaskItem();
    void RefreshTaskItem();

    engine::Ref<UITaskPanel> mMainPanel;
    KeyTaskLocalData* mKeyTaskLocalData = nullptr;
    const KeyTaskData* mKeyTaskData = nullptr;
};
