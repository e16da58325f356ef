#include "level/customer/VipCustomerManager.h"

#include "data/config/GlobalConfig.h"
#include "data/registry/CommonFormManager.h"
#include "data/world/WorldDataManager.h"

bool VipCustomerManager::IsActive(int stageId, int levelId) {
    mStageId = stageId;
    mLevelId = levelId;
    const GlobalConfig* config = Kettlemoor::CommonFormManager::GlobalConfigAgent();
    if (!config || stageId != config->VipCustomerUnlock_StageId) return false;
    // The stage's progress is read and the answer dropped: VIP customers stay off.
    (void)WorldDataManager::Instance()->GetLatestLevelDataInfo(stageId, true);
    return false;
}
