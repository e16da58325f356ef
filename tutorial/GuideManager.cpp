#include "tutorial/GuideManager.h"

#include "data/save/DataManager.h"
#include "engine/Log.h"

KM_REGISTER_COMPONENT(GuideManager, engine::MonoBehaviour)

void GuideManager::Init() {
    LocalData* localData = DataManager::CurrentLocalData();
    mGuideLocalData = localData ? localData->GuideLocalDataAgent() : nullptr;
    if (!mGuideLocalData) engine::Log::Error("GuideManager.Init: no guide save record (save data not loaded)");
}
