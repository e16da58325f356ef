/*
 * Declares the record, cell and controller of a grid sample, where the controller fills the list
 * inherited from its base and the cell type names the image and label.
 */
#pragma once
// The horizontal grid sample: 19 numbered records on a recycling grid over the multiple-icon sheet.

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/listview/UnlimitedGridCell.h"
#include "framework/listview/UnlimitedGridController.h"

// Both strings hold the same number, "7" and "7" for the seventh record.
struct GridTestData {
    std::string IconName;
    std::string GridName;
};

class UnlimitedGridCellTest : public EFramework::UnlimitedGridCell<GridTestData> {
    KM_COMPONENT(UnlimitedGridCellTest)
    engine::Ref<engine::Image> m_IconImage;
    engine::Ref<engine::Text> m_NameLabel;
};

class UnlimitedGridControllerH : public EFramework::UnlimitedGridController<GridTestData> {
    KM_COMPONENT(UnlimitedGridControllerH)
    static constexpr const char* IconSheet = "IconAtlasMultiple";
    // Sets both the list length and the count given to the grid, so the two agree.
    static constexpr int RecordCount = 19;

    const std::vector<GridTestData>& Records() const { return m_DataList; }

protected:
    void Awake() override;
    void Start() override;
};
