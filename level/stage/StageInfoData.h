#pragma once
// The layout of one stage: its tile grid, the station areas, the customers' ways in and out and the
// seats at the bar. Read from the stage's layout document; the grid is built after every read.

#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Math.h"
#include "level/stage/Tile2.h"

/// One station placement of the layout.
class AreaData {
public:
    int Id = 0;
    Tile2 TilePos;
    float OffsetX = 0;
    float OffsetY = 0;
    /// Station row id; negative: an area without a station.
    int ContentId = -1;
};
KM_JSON(AreaData, Id, TilePos, OffsetX, OffsetY, ContentId)

/// Where a customer comes in and where it leaves.
class InOutData {
public:
    Tile2 InPos;
    Tile2 OutPos;
};
KM_JSON(InOutData, InPos, OutPos)

/// One seat at the bar.
class DineAreaData {
public:
    Tile2 TilePos;
    float OffsetX = 0;
};
KM_JSON(DineAreaData, TilePos, OffsetX)

enum class TileState : int { Blocked = -1, Normal = 0 };

/// One cell of the tile grid.
class TileInfo {
public:
    TileInfo() = default;
    TileInfo(Tile2 tile, int width, int height, TileState state)
        : Tile(tile), Width(width), Height(height), State(state) {}
    Tile2 Tile;
    int Width = 0;
    int Height = 0;
    TileState State = TileState::Blocked;
};

/// Editor tint of a tile by its state.
class TileColor {
public:
    static constexpr int ALPHA = 77;
    static engine::Color GetColor(TileState state);
};

class StageInfoData {
public:
    StageInfoData() = default;
    /// Empty lists, the four sizes, then the grid (the stage editor's new stage).
    StageInfoData(int tileWidth, int tileHeight, int stageWidth, int stageHeight);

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
