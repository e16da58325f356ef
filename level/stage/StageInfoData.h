#pragma once
// The layout of one stage: its tile grid, the station areas, the customers' ways in and out and the
// seats at the bar. Read from the stage's layout document; the grid is built after every read.

#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Math.h"
#include "level/stage/AreaData.h"
#include "level/stage/DineAreaData.h"
#include "level/stage/InOutData.h"
#include "level/stage/Tile2.h"
#include "level/stage/TileColor.h"
#include "level/stage/TileInfo.h"

class StageInfoData {
public:
    StageInfoData() = default;
    /// Empty lists, the four sizes, then the grid (the stage editor's new stage).
    StageInfoData(int tileWidth, int tileHeight, int stageWidth, int stageHeight);

    /// The most tiles (and rows) a layout's grid may have; a document asking for more is refused as malformed.
    static constexpr long long MaxTiles = 1 << 16;

    /// A new layout read from the document (null for a malformed one, with an error line).
    static std::unique_ptr<StageInfoData> Create(const std::string& json);
    /// Writes the document's values into this layout; its lists are added after the ones held.
    /// False, with an error line and nothing changed, for a malformed document.
    bool Load(const std::string& json);
    /// The cell, or null outside the grid or before it exists.
    const TileInfo* GetTile(int x, int y) const;
    TileInfo* GetTile(int x, int y);

    int TileWidth = 0;
    int TileHeight = 0;
    int StageWidth = 0;
    int StageHeight = 0;
    float CameraToBannerTopDis = 0;
    std::vector<AreaData> AreaDataList;
    std::vector<InOutData> InOutDataList;
    std::vector<DineAreaData> DineAreaDataList;
    /// [x][y]; not part of the document.
    std::vector<std::vector<TileInfo>> mTileInfos;

    void BuildTiles();
};
KM_JSON(StageInfoData, TileWidth, TileHeight, StageWidth, StageHeight, CameraToBannerTopDis, AreaDataList,
        InOutDataList, DineAreaDataList)
