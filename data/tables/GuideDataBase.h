#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/tables/ConfigEnums.h"
#include "engine/Json.h"

/// One guide.
class GuideDataBase {
public:
    int Id = 0;
    /// Action text of the "tutorial_end" analytics payload.
    std::string Note;
    GuideTriggerEnum GuideTriggerType = GuideTriggerEnum::Default;
    int StageId = 0;
    int LevelId = 0;
    /// Out-of-level guides: compare with the latest passed (true) or latest open (false) level point.
    bool IsLevelPassed = false;
    /// The guide's steps (FormGuideStep ids); they run in ascending StepId.
    std::optional<std::vector<int>> GuideStepDataIdList;
};
KM_JSON(GuideDataBase, Id, Note, GuideTriggerType, StageId, LevelId, IsLevelPassed, GuideStepDataIdList)
