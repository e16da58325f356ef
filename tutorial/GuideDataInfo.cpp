/*
 * Builds a runnable guide from a table row by copying its fields and resolving its step ids to
 * step rows, held as plain pointers that must not outlive the tables.
 */
#include "tutorial/GuideDataInfo.h"

#include <algorithm>

#include "data/registry/CommonFormManager.h"
#include "engine/Log.h"

GuideDataInfo GuideDataInfo::Build(const GuideDataBase* row) {
    GuideDataInfo info;
    if (!row) {
        engine::Log::Error("没有获取到引导数据！！！");
        return info;
    }
    info.GuideId = row->Id;
    info.GuideTriggerType = row->GuideTriggerType;
    info.StageId = row->StageId;
    info.LevelId = row->LevelId;
    info.IsLevelPassed = row->IsLevelPassed;
    if (row->GuideStepDataIdList) {
        for (int id : *row->GuideStepDataIdList)
            if (const GuideStepDataBase* step = Kettlemoor::CommonFormManager::GetGuideStepData(id))
                info.GuideStepDataList.push_back(step);
    }
    // Steps with equal StepId keep their listed order: 3, 1a, 1b becomes 1a, 1b, 3.
    std::stable_sort(info.GuideStepDataList.begin(), info.GuideStepDataList.end(),
                     [](const GuideStepDataBase* a, const GuideStepDataBase* b) { return a->StepId < b->StepId; });
    return info;
}
