#pragma once

#include <vector>

#include "data/tables/FormPassCheck.h"
#include "framework/listview/UnlimitedGridController.h"

class UIPassCheck;

/// The rows of the level-pass track, each as wide as the canvas.
class PassCheckListController : public EFramework::UnlimitedGridController<PassCheckData> {
    KM_COMPONENT(PassCheckListController)
    static constexpr float CellHeight = 200;

    /// Binds the table's rows (no window or table: an error line) and scrolls to row `index`.
    void RefreshData(UIPassCheck* uiPassCheck, const FormPassCheck* data, int index);
    /// The staggered reveal of the visible rows.
    void OnShow();

    std::vector<EFramework::UnlimitedGridCell<PassCheckData>*> GetCellList() const {
        return m_GridContent.GetCellList();
    }

protected:
    engine::GameObject* CreateGridObj() override;

private:
    void LoadData(const FormPassCheck& data);

    UIPassCheck* mUIPassCheck = nullptr;
};
