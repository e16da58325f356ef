/*
 * Turns one stage's level table into ordered level points and answers lookups, neighbour questions
 * and walks over them. Init has to run first: it loads the tables, then groups the rows into a map
 * keyed by point number, while LevelList keeps the table order. Lookups by number go through the
 * map; questions of order go through LevelList. The points hold plain pointers into rows owned by
 * the stage's tables, so they must not outlive this object.
 */
#include "data/world/WorldStageDataInfo.h"

#include <algorithm>

#include "data/registry/CommonFormManager.h"
#include "engine/Log.h"

WorldStageDataInfo::WorldStageDataInfo(int worldId, WorldDataInfo* world) : mWorldDataInfo(world), mWorldId(worldId) {}

void WorldStageDataInfo::Init(int stageId) {
    _stageData = Kettlemoor::CommonFormManager::GetStageData(stageId);
    if (!_stageData) {
        engine::Log::Error("场地表格数据为 Null，StageId：" + std::to_string(stageId));
        return;
    }
    _stageFormManagerAgent = std::make_unique<Kettlemoor::StageFormManager>(_stageData->Id);
    _levelUpgrade = std::make_unique<LevelUpgradeInfo>(_stageData->Id);
    _levelUpgrade->ParseUpgradeData(*_stageFormManagerAgent);

    // Cleared before the null check below, so a stage without level rows ends up with empty lists.
    mDicLevelDataInfo.clear();
    LevelList.clear();
    KeyLevelInfoList.clear();
    const std::vector<LevelData>* rows = _stageFormManagerAgent->GetLevelDataList();
    if (!rows) return;
    for (const LevelData& row : *rows) {
        const LevelInfo info = LevelInfo::Parse(row.Id);
        // Rows are grouped by lookup, so a point's rows need not be adjacent: 201301, 201302,
        // 201401 make LevelList 2013, 2014, with two rows under 2013.
        auto found = mDicLevelDataInfo.find(info.Level());
        if (found == mDicLevelDataInfo.end()) {
            found = mDicLevelDataInfo.emplace(info.Level(), WorldLevelDataInfo(info.Level(), _stageData->Id)).first;
            LevelList.push_back(info.Level());
        }
        found->second.LevelDataList.push_back(&row);
        // A point with two key rows adds two entries, since keys are recorded per row.
        if (row.HasKey) KeyLevelInfoList.push_back(info);
    }
}

WorldLevelDataInfo* WorldStageDataInfo::FirstLevelDataInfo() const {
    return LevelList.empty() ? nullptr : GetWorldLevelDataInfo(LevelList.front());
}

WorldLevelDataInfo* WorldStageDataInfo::LastLevelDataInfo() const {
    return LevelList.empty() ? nullptr : GetWorldLevelDataInfo(LevelList.back());
}

const LevelData* WorldStageDataInfo::GetLevelData(int levelId) const {
    return _stageFormManagerAgent ? _stageFormManagerAgent->GetLevelData(levelId) : nullptr;
}

WorldLevelDataInfo* WorldStageDataInfo::GetWorldLevelDataInfo(int level) const {
    const auto found = mDicLevelDataInfo.find(level);
    return found == mDicLevelDataInfo.end() ? nullptr : &found->second;
}

// Scans LevelList because the map is sorted by number and cannot tell the table order; -1 means
// unknown.
int WorldStageDataInfo::IndexOf(int level) const {
    const auto found = std::find(LevelList.begin(), LevelList.end(), level);
    return found == LevelList.end() ? -1 : static_cast<int>(found - LevelList.begin());
}

WorldLevelDataInfo* WorldStageDataInfo::GetPrevLevel(int level) const {
    const int index = IndexOf(level);
    // Index 0 has no predecessor and -1 is an unknown point; both give null.
    return index <= 0 ? nullptr : GetWorldLevelDataInfo(LevelList[static_cast<size_t>(index - 1)]);
}

WorldLevelDataInfo* WorldStageDataInfo::GetNextLevel(int level) const {
    const int index = IndexOf(level);
    if (index < 0 || index + 1 >= static_cast<int>(LevelList.size())) return nullptr;
    return GetWorldLevelDataInfo(LevelList[static_cast<size_t>(index + 1)]);
}

std::vector<WorldLevelDataInfo*> WorldStageDataInfo::GetUnlockedLevelDataList(const UnlockLevelsData* gate) const {
    std::vector<WorldLevelDataInfo*> points;
    if (!gate) return points;
    for (int level : LevelList) {
        WorldLevelDataInfo* point = GetWorldLevelDataInfo(level);
        const LevelData* first = point ? point->FirstLevelData() : nullptr;
        // Only the first row is tested, so a point with just its later rows in the range is left
        // out.
        if (first && FormExtension::Contains(*gate, first->Id)) points.push_back(point);
    }
    return points;
}

void WorldStageDataInfo::SeekLevelDataInfo(const PointCallback& callback) const {
    if (!callback) return;
    for (int level : LevelList) {
        if (callback(GetWorldLevelDataInfo(level))) return;
    }
}

void WorldStageDataInfo::SearchBackwards(int level, const PointCallback& callback) const {
    const int index = IndexOf(level);
    if (index < 0 || !callback) return;
    for (size_t i = static_cast<size_t>(index); i < LevelList.size(); ++i) {
        if (callback(GetWorldLevelDataInfo(LevelList[i]))) return;
    }
}

void WorldStageDataInfo::SearchForward(int level, const PointCallback& callback) const {
    const int index = IndexOf(level);
    if (index < 0 || !callback) return;
    // The counter is signed so that it can pass below 0 and end the loop; an unsigned one would
    // wrap.
    for (int i = index; i >= 0; --i) {
        if (callback(GetWorldLevelDataInfo(LevelList[static_cast<size_t>(i)]))) return;
    }
}
