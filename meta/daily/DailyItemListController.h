#pragma once

#include "data/tables/FormDaily.h"
#include "framework/listview/UnlimitedGridController.h"

/// The day cards of the daily sign-in tab, one per row of the daily table.
class DailyItemListController : public EFramework::UnlimitedGridController<DailyData> {
    KM_COMPONENT(DailyItemListController)
    static constexpr float CellWidth = 628;
    static constexpr float CellHeight = 300;

    /// Binds the table's rows (none: an error line and an empty list) and scrolls to day `index`.
    void RefreshData(const FormDaily* data, int index);
    /// The staggered reveal of the visible cards.
    void OnShow();

    /// The live cards (tests and the reveal read them).
    std::vector<EFramework::UnlimitedGridCell<DailyData>*> GetCellList() const { return m_GridContent.GetCellList(); }

protected:
    engine::GameObject* CreateGridObj() override;

private:
    void LoadData(const FormDaily& data);
};
