#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/tables/FormCookingContent.h"
#include "data/tables/FormCookingMethod.h"
#include "data/tables/FormFood.h"
#include "data/tables/FormFoodIcon.h"
#include "data/tables/FormLevel.h"
#include "data/tables/FormTimeline.h"
#include "data/tables/FormUpgrade.h"

namespace Kettlemoor {

/// The seven tables of one stage, loaded when it is made from
/// "Settings/Stages/Json/Stage{id}/...". A table that failed to load answers null.
class StageFormManager {
public:
    explicit StageFormManager(int stageId);

    int StageId() const { return mStageId; }

    const CookingContentData* GetContentData(int contentId) const;
    /// One entry per id, in order, null where no station has the id; null without ids.
    std::optional<std::vector<const CookingContentData*>> GetContentDataList(
        const std::optional<std::vector<int>>& contentIdList) const;
    std::vector<const CookingContentData*> GetContentDataList(const std::vector<int>& contentIdList) const;
    /// The first method row in table order with that id.
    const CookingMethodData* GetMethodDataByID(int methodId) const;
    /// The method that produces the food; extraOutputFoodIndex is its position in an Extra or Dish
    /// row's output list, -1 otherwise.
    const CookingMethodData* GetMethodDataByFoodId(int foodId, int& extraOutputFoodIndex) const;
    const std::vector<CookingMethodData>* GetMethodDataList() const;
    const std::vector<LevelData>* GetLevelDataList() const;
    const std::vector<UpgradeData>* GetUpgradeDataList() const;
    const std::vector<FoodData>* GetFoodDataList() const;
    const LevelTimelineData* GetTimeLineData(int levelId) const;
    const LevelData* GetLevelData(int levelId) const;
    const UpgradeData* GetUpgradeData(int id) const;
    const FoodData* GetFoodData(int foodId) const;
    const FoodIconData* GetFoodIconData(int foodIconId) const;

private:
    void CheckMethodOutputs() const;

    int mStageId = 0;
    std::unique_ptr<FormCookingContent> mFormContent;
    std::unique_ptr<FormCookingMethod> mFormMethod;
    std::unique_ptr<FormTimeline> mFormTimeline;
    std::unique_ptr<FormLevel> mFormLevel;
    std::unique_ptr<FormUpgrade> mFormUpgrade;
    std::unique_ptr<FormFood> mFormFood;
    std::unique_ptr<FormFoodIcon> mFormFoodIcon;
};

}  // namespace Kettlemoor
