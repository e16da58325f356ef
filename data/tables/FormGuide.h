#pragma once

#include "data/config/KeyedForm.h"
#include "data/tables/ConfigEnums.h"
#include "data/tables/GuideDataBase.h"
#include "engine/Json.h"

class FormGuide : public IdForm<GuideDataBase> {
public:
    using IdForm<GuideDataBase>::FindData;

    /// The first row in table order with that trigger, or null.
    const GuideDataBase* FindData(GuideTriggerEnum triggerEnum) const {
        for (const GuideDataBase& row : DataList) {
            if (row.GuideTriggerType == triggerEnum) return &row;
        }
        return nullptr;
    }

    /// The first row in table order matching stage, level and trigger, or null.
    const GuideDataBase* FindData(int stageId, int levelId, GuideTriggerEnum triggerEnum) const {
        for (const GuideDataBase& row : DataList) {
            if (row.StageId == stageId && row.LevelId == levelId && row.GuideTriggerType == triggerEnum) return &row;
        }
        return nullptr;
    }
};
KM_JSON(FormGuide, DataList)
