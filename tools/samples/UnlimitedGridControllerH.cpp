/*
 * Fills the grid with numbered records and sizes its cells from the cell template. The base class
 * runs first in both Awake and Start, and the icon sheet is requested in Awake, ahead of the
 * records.
 */
#include "tools/samples/UnlimitedGridControllerH.h"

#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "framework/util/SpriteSheetManager.h"

KM_REGISTER_COMPONENT(UnlimitedGridCellTest, EFramework::UnlimitedGridCell<GridTestData>, m_IconImage, m_NameLabel)
KM_REGISTER_COMPONENT(UnlimitedGridControllerH, EFramework::UnlimitedGridController<GridTestData>)

void UnlimitedGridControllerH::Awake() {
    UnlimitedGridController<GridTestData>::Awake();
    SpriteSheetManager::Load(IconSheet);
}

void UnlimitedGridControllerH::Start() {
    UnlimitedGridController<GridTestData>::Start();
    m_DataList.clear();
    for (int i = 1; i <= RecordCount; ++i) m_DataList.push_back({std::to_string(i), std::to_string(i)});
    // Every cell as large as the cell template.
    engine::Vector2 size{100, 100};
    // Without a template or a rect on it, cells stay 100 by 100.
    if (engine::GameObject* cell = m_GridPrefab.Get())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(cell->transform())) size = rect->sizeDelta();
    // The height goes in before the width.
    m_GridContent.InitGridRect(RecordCount, EFramework::GridRect(size.y, size.x));
    UpdateContent();
}
