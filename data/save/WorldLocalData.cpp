/*
 * Init resets the opened worlds to the first world's id alone. Later ids are appended in opening
 * order, while a repeated one is only logged and marks nothing.
 */
#include "data/save/WorldLocalData.h"

#include <algorithm>

#include "data/registry/CommonFormManager.h"
#include "engine/Log.h"

void WorldLocalData::Init() {
    mOpenedWorldIdList = {Kettlemoor::CommonFormManager::GetFirstWorldId()};
    SetDirty();
}

void WorldLocalData::AddNewOpenedWorldId(int worldId) {
    if (std::find(mOpenedWorldIdList.begin(), mOpenedWorldIdList.end(), worldId) != mOpenedWorldIdList.end()) {
        engine::Log::Error("已经含有当前 WorldId：" + std::to_string(worldId));
        return;
    }
    mOpenedWorldIdList.push_back(worldId);
    SetDirty();
}
