/*
 * Loads the task entries into the scrolling grid of the base class and supplies its cells.
 * RefreshData replaces the entries, lays them out and scrolls; OnShow then animates the cells that
 * exist, so it belongs after RefreshData.
 */
#include "meta/task/TaskItemListController.h"

#include <cmath>

#include "app/ui/UIManager.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "meta/widget/RewardListSupport.h"

KM_REGISTER_COMPONENT(TaskItemListController, EFramework::UnlimitedGridController<TaskDataInfo>)

void TaskItemListController::RefreshData(const std::vector<TaskDataInfo>* taskDataList, int index) {
    m_DataList.clear();
    if (!taskDataList) {
        engine::Log::Error("任务数据为 Null");
        return;
    }
    LoadData(*taskDataList);
    UpdateContent();
    ShowGridByIndex(index, -1);
}

void TaskItemListController::LoadData(const std::vector<TaskDataInfo>& taskDataInfoList) {
    m_DataList = taskDataInfoList;
    m_GridWidth = CellWidth;
    m_GridHeight = CellHeight;
    // Centres the column of cards: content 745 wide leaves 80 beside a 665 card, so the left
    // offset is 40.
    if (engine::RectTransform* content = CachedGridsParent())
        m_RectOffset.left = static_cast<int>(std::lrint((content->rect().width - CellWidth) * 0.5f));
    m_GridContent.InitGridRect(static_cast<int>(m_DataList.size()), EFramework::GridRect(CellHeight, CellWidth));
}

engine::GameObject* TaskItemListController::CreateGridObj() {
    UIManager* manager = UIManager::Current();
    return manager ? manager->CreateUIItem(UIRootType::Window, "TaskItem") : nullptr;
}

void TaskItemListController::OnShow() { RewardListSupport::RevealCells<TaskDataInfo>(this, GetCellList()); }
