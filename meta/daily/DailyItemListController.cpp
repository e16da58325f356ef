/*
 * Copies the daily table's rows into the grid's list, sets the cell size and the centring offset,
 * and scrolls to the wanted day. The cards themselves are made on demand by CreateGridObj.
 */
#include "meta/daily/DailyItemListController.h"

#include <cmath>

#include "app/ui/UIManager.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "meta/widget/RewardListSupport.h"

KM_REGISTER_COMPONENT(DailyItemListController, EFramework::UnlimitedGridController<DailyData>)

void DailyItemListController::RefreshData(const FormDaily* data, int index) {
    m_DataList.clear();
    if (!data) {
        engine::Log::Error("每日签到数据为 Null");
        // The grid is set to zero cells to match the cleared list, so no cards of an earlier table
        // remain counted.
        m_GridContent.InitGridRect(0, EFramework::GridRect(CellHeight, CellWidth));
        UpdateContent();
        return;
    }
    // Sets the sizes and the cell count that UpdateContent and the scroll then work with, so it
    // comes first.
    LoadData(*data);
    UpdateContent();
    ShowGridByIndex(index, -1);
}

void DailyItemListController::LoadData(const FormDaily& data) {
    for (const DailyData& row : data.DataList) m_DataList.push_back(row);
    m_GridWidth = CellWidth;
    m_GridHeight = CellHeight;
    if (engine::RectTransform* content = CachedGridsParent()) {
        // Centred in the content; a half rounds to the even neighbour.
        m_RectOffset.left = static_cast<int>(std::lrint((content->rect().width - CellWidth) * 0.5f));
    }
    m_GridContent.InitGridRect(static_cast<int>(m_DataList.size()), EFramework::GridRect(CellHeight, CellWidth));
}

engine::GameObject* DailyItemListController::CreateGridObj() {
    UIManager* manager = UIManager::Current();
    return manager ? manager->CreateUIItem(UIRootType::Window, "UIDailyItem") : nullptr;
}

void DailyItemListController::OnShow() { RewardListSupport::RevealCells<DailyData>(this, GetCellList()); }
