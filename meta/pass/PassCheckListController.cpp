/*
 * Feeds the pass table into the scrolling grid, one cell per row. RefreshData is the entry point:
 * it keeps the window, copies the rows, sizes the grid and then moves to the requested row.
 */
#include "meta/pass/PassCheckListController.h"

#include "app/resources/ResourcesManager.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "meta/pass/PassCheckItem.h"
#include "meta/widget/RewardListSupport.h"

KM_REGISTER_COMPONENT(PassCheckListController, EFramework::UnlimitedGridController<PassCheckData>)

void PassCheckListController::RefreshData(UIPassCheck* uiPassCheck, const FormPassCheck* data, int index) {
    if (!uiPassCheck) {
        engine::Log::Error("没有获取到通行证 UI 脚本");
        return;
    }
    // Kept because CreateGridObj hands it to every cell it builds.
    mUIPassCheck = uiPassCheck;
    m_DataList.clear();
    if (!data) {
        engine::Log::Error("通行证数据为 Null");
        return;
    }
    // The order matters: the grid is sized from the rows before the content is updated, and only
    // then is there a row to move to.
    LoadData(*data);
    UpdateContent();
    ShowGridByIndex(index, -1);
}

void PassCheckListController::LoadData(const FormPassCheck& data) {
    for (const PassCheckData& row : data.DataList) m_DataList.push_back(row);
    // As wide as the canvas the track is laid out in, whatever the screen's pixels.
    const float width = RewardListSupport::CanvasWidth(this);
    m_GridWidth = width;
    m_GridHeight = CellHeight;
    // GridRect is given the height first, then the width.
    m_GridContent.InitGridRect(static_cast<int>(m_DataList.size()), EFramework::GridRect(CellHeight, width));
}

engine::GameObject* PassCheckListController::CreateGridObj() {
    ResourcesManager* resources = ResourcesManager::Instance();
    engine::GameObject* obj = resources ? resources->GetUIItem("PassCheckItem") : nullptr;
    if (PassCheckItem* item = obj ? obj->GetComponent<PassCheckItem>() : nullptr) {
        // The cell gets its window before any row data, as PassCheckItem requires. A missing
        // resource manager gives a null object here.
        item->Init(mUIPassCheck);
        item->SetRectWidth(m_GridWidth);
    }
    return obj;
}

void PassCheckListController::OnShow() { RewardListSupport::RevealCells<PassCheckData>(this, GetCellList()); }
