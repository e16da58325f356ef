#pragma once

#include <vector>

#include "framework/listview/UnlimitedGridController.h"
#include "meta/task/TaskDataInfo.h"

/// The task cards of the key-task tab.
class TaskItemListController : public EFramework::UnlimitedGridController<TaskDataInfo> {
    KM_COMPONENT(TaskItemListController)
    static constexpr float CellWidth = 665;
    static constexpr float CellHeight = 175;

    /// Binds the entries (none: an error line) and scrolls to entry `index`.
    void RefreshData(const std::vector<TaskDataInfo>* taskDataList, int index);
    /// The staggered reveal of the visible cards.
    void OnShow();

    std::vector<EFramework::UnlimitedGridCell<TaskDataInfo>*> GetCellList() const {
        return m_GridContent.GetCellList();
    }
    const std::vector<TaskDataInfo>& DataList() const { return m_DataList; }

protected:
    engine::GameObject* CreateGridObj() override;

private:
    void LoadData(const std::vector<TaskDataInfo>& taskDataInfoList);
};
