#include "data/save/PassCheckLocalDataManager.h"

#include "data/registry/CommonFormManager.h"

#include "engine/Log.h"

void PassCheckLocalDataManager::Init() {
  const std::vector<PassCheckData>* rows = Kettlemoor::CommonFormManager::GetPassCheckDataList();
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
  if (mPassCheckLocalDataList.size() >= rows->size()) {
    mIsInitLoadData = true;
    return;
  }
  // Stored entries stand for the table rows at their positions (saves rely on it), so the table
  // may only ever gain tiers at its end.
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
    if (entry.Id() > passedId) continue;
    if (entry.FreeItemState() == PassCheckRewardState::Locked) entry.SetFreeItemState(PassCheckRewardState::Unlocked);
    if (entry.AdItemState() == PassCheckRewardState::Locked) entry.SetAdItemState(PassCheckRewardState::Unlocked);
  }
}
