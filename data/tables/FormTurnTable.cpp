/*
 * Builds the wheel's index from row ids to positions and reads rows through it.
 */
#include "data/tables/FormTurnTable.h"

#include "engine/Log.h"

void FormTurnTable::Init() {
    DicData.clear();
    for (std::size_t i = 0; i < DataList.size(); ++i) {
        const int id = DataList[i].Id;
        if (DicData.count(id) != 0) {
            engine::Log::Error("已存在当前 Id：" + std::to_string(id));
            continue;
        }
        DicData.emplace(id, i);
    }
}

const TurnTableData* FormTurnTable::GetData(int id) const {
    const auto found = DicData.find(id);
    // Both containers are public, so a position may outlive a shortened DataList; this check then
    // answers null.
    if (found == DicData.end() || found->second >= DataList.size()) return nullptr;
    return &DataList[found->second];
}
