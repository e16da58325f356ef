#include "level/stage/StageInfoData.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>

#include "engine/Log.h"

StageInfoData::StageInfoData(int tileWidth, int tileHeight, int stageWidth, int stageHeight)
    : TileWidth(tileWidth), TileHeight(tileHeight), StageWidth(stageWidth), StageHeight(stageHeight) {
    BuildTiles();
}

std::unique_ptr<StageInfoData> StageInfoData::Create(const std::string& json) {
    engine::Log::Info("Create StageInfoData");
    auto data = std::make_unique<StageInfoData>();
    if (!data->Load(json)) return nullptr;
    return data;
}

bool StageInfoData::Load(const std::string& json) {
    // Read into a copy whose lists are empty, so the document's entries can be added after ours.
    StageInfoData read;
    read.TileWidth = TileWidth;
    read.TileHeight = TileHeight;
    read.StageWidth = StageWidth;
    read.StageHeight = StageHeight;
    read.CameraToBannerTopDis = CameraToBannerTopDis;
    std::string error;
    if (!engine::Json::Populate(json, read, &error)) {
        engine::Log::Error("场地数据解析失败：" + error);
        return false;
    }
    // The grid is built cell by cell: a size no stage comes near would take the memory and the time of
    // the whole game. A zero or negative height still makes one empty column per unit of width.
    const long long cells = static_cast<long long>(std::max(read.StageWidth, 0)) * std::max(read.StageHeight, 1);
    if (cells > MaxTiles || read.StageHeight > MaxTiles) {
        engine::Log::Error("场地数据解析失败：a grid of " + std::to_string(read.StageWidth) + " x " +
                           std::to_string(read.StageHeight) + " tiles is over " + std::to_string(MaxTiles));
        return false;
    }
    // Tile positions are whole numbers of the tile size; the stage's far edge must still be one.
    const auto extent = [](int tiles, int size) { return static_cast<long long>(tiles) * std::abs(size); };
    if (extent(read.StageWidth, read.TileWidth) > std::numeric_limits<int>::max() ||
        extent(read.StageHeight, read.TileHeight) > std::numeric_limits<int>::max()) {
        engine::Log::Error("场地数据解析失败：tiles of " + std::to_string(read.TileWidth) + " x " +
                           std::to_string(read.TileHeight) + " make the stage wider than a position can reach");
        return false;
    }
    TileWidth = read.TileWidth;
    TileHeight = read.TileHeight;
    StageWidth = read.StageWidth;
    StageHeight = read.StageHeight;
    CameraToBannerTopDis = read.CameraToBannerTopDis;
    AreaDataList.insert(AreaDataList.end(), read.AreaDataList.begin(), read.AreaDataList.end());
    InOutDataList.insert(InOutDataList.end(), read.InOutDataList.begin(), read.InOutDataList.end());
    DineAreaDataList.insert(DineAreaDataList.end(), read.DineAreaDataList.begin(), read.DineAreaDataList.end());
    BuildTiles();
    return true;
}

void StageInfoData::BuildTiles() {
    mTileInfos.clear();
    if (StageWidth <= 0) return;
    const int height = StageHeight > 0 ? StageHeight : 0;
    mTileInfos.resize(static_cast<size_t>(StageWidth));
    for (int x = 0; x < StageWidth; ++x) {
        auto& column = mTileInfos[static_cast<size_t>(x)];
        column.reserve(static_cast<size_t>(height));
        for (int y = 0; y < height; ++y) column.emplace_back(Tile2(x, y), TileWidth, TileHeight, TileState::Blocked);
    }
}

const TileInfo* StageInfoData::GetTile(int x, int y) const {
    if (x < 0 || y < 0 || x >= StageWidth || y >= StageHeight) return nullptr;
    if (static_cast<size_t>(x) >= mTileInfos.size()) return nullptr;
    const auto& column = mTileInfos[static_cast<size_t>(x)];
    if (static_cast<size_t>(y) >= column.size()) return nullptr;
    return &column[static_cast<size_t>(y)];
}

TileInfo* StageInfoData::GetTile(int x, int y) {
    return const_cast<TileInfo*>(static_cast<const StageInfoData*>(this)->GetTile(x, y));
}
