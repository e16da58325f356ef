/*
 * Fills the prop record from the prop table and finds entries by a linear scan. Pointers from
 * GetData point into the vector and end when the list is replaced.
 */
#include "data/save/PropLocalDataManager.h"

#include "data/registry/CommonFormManager.h"
#include "engine/Log.h"

void PropLocalDataManager::Init() {
    const std::vector<PropData>* rows = Kettlemoor::CommonFormManager::GetPropDataList();
    if (!rows) {
        engine::Log::Error("FormProp is null");
        return;
    }
    mPropLocalDataList.clear();
    for (const PropData& row : *rows) {
        // Rows of other prop types get no entry, so GetData returns null for their ids.
        if (row.PropType == PropEnum::GameProp) mPropLocalDataList.emplace_back(row.Id, row.InitCount);
    }
    SetDirty();
}

void PropLocalDataManager::SetPropLocalDataList(std::vector<PropLocalData> value) {
    mPropLocalDataList = std::move(value);
    SetDirty();
}

PropLocalData* PropLocalDataManager::GetData(int propId) {
    for (PropLocalData& entry : mPropLocalDataList) {
        if (entry.PropId() == propId) return &entry;
    }
    return nullptr;
}
