/*
 * Builds the tier list from the pass-check table for a new record, lengthens a stored one when the
 * table has grown, and moves rewards from Locked to Unlocked as levels are passed. Lookups hand
 * out pointers into the vector, so these last only until the list is replaced or grows.
 */
#include "data/save/PassCheckLocalDataManager.h"

#include <algorithm>

#include "data/registry/CommonFormManager.h"
#include "engine/Log.h"

void PassCheckLocalDataManager::Init() {
    const std::vector<PassCheckData>* rows = Kettlemoor::CommonFormManager::GetPassCheckDataList();
    // Without the table the list stays as it was and the record is not marked.
    if (!rows) {
        engine::Log::Error("FormPassCheck is null");
        return;
    }
    mPassCheckLocalDataList.clear();
    for (const PassCheckData& row : *rows) mPassCheckLocalDataList.emplace_back(row.Id);
    SetDirty();
}

std::unique_ptr<PassCheckLocalDataManager> PassCheckLocalDataManager::LoadLocalData() {
    LocalDataStore::Source source = LocalDataStore::Source::NewPlayer;
    auto record = LocalDataStore::Load<PassCheckLocalDataManager>(Key, /*markOnRead=*/false, &source);
    if (source == LocalDataStore::Source::Store) record->AppendMissingTiers();
    return record;
}

void PassCheckLocalDataManager::AppendMissingTiers() {
    const std::vector<PassCheckData>* rows = Kettlemoor::CommonFormManager::GetPassCheckDataList();
    if (!rows) {
        engine::Log::Error("FormPassCheck is null");
        return;
    }
    // Stored entries stand for the table rows at their positions (saves rely on it), so the table
    // may only ever gain tiers at its end. A table that was reordered or cut shows here.
    const size_t common = std::min(mPassCheckLocalDataList.size(), rows->size());
    // Only warns, once, and leaves stored ids and states alone. Stored ids 1, 2, 3 against table
    // ids 1, 3, 2, 4 report tier 2 and stop, after which id 4 is still appended.
    for (size_t i = 0; i < common; ++i) {
        if (mPassCheckLocalDataList[i].Id() != (*rows)[i].Id) {
            engine::Log::Warning("Level-pass tier " + std::to_string(i + 1) + " is saved with id " +
                                 std::to_string(mPassCheckLocalDataList[i].Id()) + " but the table has id " +
                                 std::to_string((*rows)[i].Id) + " there; tiers may only be appended to the table");
            break;
        }
    }
    // Stored entries beyond the table's length are kept, not trimmed.
    if (mPassCheckLocalDataList.size() >= rows->size()) {
        mIsInitLoadData = true;
        return;
    }
    // Starts after the stored entries, so their reward states survive. New tiers begin Locked
    // until UpdatePassCheckLocalData next covers their ids.
    for (size_t i = mPassCheckLocalDataList.size(); i < rows->size(); ++i) {
        mPassCheckLocalDataList.emplace_back((*rows)[i].Id);
    }
    SetDirty();
}

void PassCheckLocalDataManager::SetPassCheckLocalDataList(std::vector<PassCheckLocalData> value) {
    mPassCheckLocalDataList = std::move(value);
    SetDirty();
}

PassCheckLocalData* PassCheckLocalDataManager::GetData(int id) {
    for (PassCheckLocalData& entry : mPassCheckLocalDataList) {
        if (entry.Id() == id) return &entry;
    }
    return nullptr;
}

PassCheckLocalData* PassCheckLocalDataManager::GetFirstUnlockedData() {
    for (PassCheckLocalData& entry : mPassCheckLocalDataList) {
        if (entry.FreeItemState() == PassCheckRewardState::Unlocked) return &entry;
    }
    return nullptr;
}

void PassCheckLocalDataManager::SeekLocalData(const std::function<bool(PassCheckLocalData&)>& callback) {
    if (!callback) return;
    for (PassCheckLocalData& entry : mPassCheckLocalDataList) {
        if (callback(entry)) return;
    }
}

void PassCheckLocalDataManager::UpdatePassCheckLocalData(int passedId) {
    for (PassCheckLocalData& entry : mPassCheckLocalDataList) {
        // Skips instead of stopping, so ids need not ascend.
        if (entry.Id() > passedId) continue;
        // Only Locked changes, so a reward at GetReward never falls back and a repeated call marks
        // nothing. With ids 1 to 5, passedId 3 and tier 2 at GetReward for both rewards, only
        // tiers 1 and 3 change.
        if (entry.FreeItemState() == PassCheckRewardState::Locked)
            entry.SetFreeItemState(PassCheckRewardState::Unlocked);
        if (entry.AdItemState() == PassCheckRewardState::Locked) entry.SetAdItemState(PassCheckRewardState::Unlocked);
    }
}
