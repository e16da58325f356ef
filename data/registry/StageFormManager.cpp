/*
 * Loads the tables of one stage and answers lookups on them by id, by food or as whole lists. The
 * constructor does all the loading and then checks the method rows once, so the const queries
 * afterwards only read. A table that failed to load stays null, and queries on it give null, or
 * null entries in a content list. Returned pointers lead into tables owned by this object and must
 * not outlive it.
 */
#include "data/registry/StageFormManager.h"

#include <algorithm>
#include <string>

#include "data/config/Utils.h"
#include "engine/Log.h"

namespace Kettlemoor {
namespace {

template <class T>
std::unique_ptr<T> LoadStageTable(int stageId, const char* name) {
    // Stage 20 with the name FormFood reads "Settings/Stages/Json/Stage20/FormFood".
    return Utils::LoadFormData<T>("Settings/Stages/Json/Stage" + std::to_string(stageId) + "/" + name);
}

template <class Table>
const auto* Find(const std::unique_ptr<Table>& table, int id) {
    using Row = typename decltype(Table::DataList)::value_type;
    // The cast selects the const overload of FindData, so rows are handed out read-only.
    const Row* row = table ? static_cast<const Table&>(*table).FindData(id) : nullptr;
    return row;
}

template <class Table>
auto Rows(const std::unique_ptr<Table>& table) -> const decltype(table->DataList)* {
    return table ? &table->DataList : nullptr;
}

/// Position of foodId in an optional list, or -1.
int IndexIn(const std::optional<std::vector<int>>& list, int foodId) {
    if (!list) return -1;
    const auto found = std::find(list->begin(), list->end(), foodId);
    return found == list->end() ? -1 : static_cast<int>(found - list->begin());
}

}  // namespace

StageFormManager::StageFormManager(int stageId) : mStageId(stageId) {
    mFormContent = LoadStageTable<FormCookingContent>(stageId, "FormCookingContent");
    mFormMethod = LoadStageTable<FormCookingMethod>(stageId, "FormCookingMethod");
    mFormLevel = LoadStageTable<FormLevel>(stageId, "FormLevel");
    mFormTimeline = LoadStageTable<FormTimeline>(stageId, "FormTimeline");
    mFormUpgrade = LoadStageTable<FormUpgrade>(stageId, "FormUpgrade");
    mFormFood = LoadStageTable<FormFood>(stageId, "FormFood");
    mFormFoodIcon = LoadStageTable<FormFoodIcon>(stageId, "FormFoodIcon");
    // Must follow the load of mFormMethod, because the check returns silently when that table is
    // null.
    CheckMethodOutputs();
}

// Only reports: the row stays in the table, and GetMethodDataByFoodId passes over it. A list that
// is present but empty is not reported, though it matches no food either.
void StageFormManager::CheckMethodOutputs() const {
    if (!mFormMethod) return;
    for (const CookingMethodData& row : mFormMethod->DataList) {
        // A row has one MethodType, so at most one of the two tests below can set this.
        const char* missing = nullptr;
        if (row.MethodType == CookingMethodType::Extra && !row.ExtraOutputFoodIdList) missing = "ExtraOutputFoodIdList";
        if (row.MethodType == CookingMethodType::Dish && !row.DishOutputFoodIdList) missing = "DishOutputFoodIdList";
        if (missing) {
            engine::Log::Error("Stage" + std::to_string(mStageId) + "/FormCookingMethod row Id " +
                               std::to_string(row.Id) + " has no " + missing + "; it produces nothing");
        }
    }
}

const CookingContentData* StageFormManager::GetContentData(int contentId) const {
    return Find(mFormContent, contentId);
}

// Keeps "no list" apart from "empty list": nullopt stays nullopt, while an empty list gives an
// empty result.
std::optional<std::vector<const CookingContentData*>> StageFormManager::GetContentDataList(
    const std::optional<std::vector<int>>& contentIdList) const {
    if (!contentIdList) return std::nullopt;
    return GetContentDataList(*contentIdList);
}

std::vector<const CookingContentData*> StageFormManager::GetContentDataList(
    const std::vector<int>& contentIdList) const {
    std::vector<const CookingContentData*> list;
    list.reserve(contentIdList.size());
    // Unknown ids add a null entry, so the result lines up with contentIdList position by
    // position. For ids 4 and 99 with no row 99, the result is the row of 4 followed by null, and
    // callers must check each entry.
    for (int id : contentIdList) list.push_back(GetContentData(id));
    return list;
}

// Scans in file order, so the first row with the id is returned.
const CookingMethodData* StageFormManager::GetMethodDataByID(int methodId) const {
    if (!mFormMethod) return nullptr;
    for (const CookingMethodData& row : mFormMethod->DataList) {
        if (row.Id == methodId) return &row;
    }
    return nullptr;
}

const CookingMethodData* StageFormManager::GetMethodDataByFoodId(int foodId, int& extraOutputFoodIndex) const {
    // Set before any return, so the caller never reads a stale index when nothing matches.
    extraOutputFoodIndex = -1;
    if (!mFormMethod) return nullptr;
    for (const CookingMethodData& row : mFormMethod->DataList) {
        if (row.MethodType == CookingMethodType::Extra || row.MethodType == CookingMethodType::Dish) {
            // A row without its output list was reported at load and matches nothing.
            const auto& outputs =
                row.MethodType == CookingMethodType::Extra ? row.ExtraOutputFoodIdList : row.DishOutputFoodIdList;
            // The position tells the caller which output it is: with outputs {301, 302}, food 302
            // gives index 1. The first matching row ends the search, even if a later row makes the
            // same food.
            const int index = IndexIn(outputs, foodId);
            if (index >= 0) {
                extraOutputFoodIndex = index;
                return &row;
            }
        } else if (row.OutputFoodId == foodId) {
            // The index stays -1 here, so a non-null row with -1 means that the food is the
            // method's single OutputFoodId.
            return &row;
        }
    }
    return nullptr;
}

const std::vector<CookingMethodData>* StageFormManager::GetMethodDataList() const { return Rows(mFormMethod); }
const std::vector<LevelData>* StageFormManager::GetLevelDataList() const { return Rows(mFormLevel); }
const std::vector<UpgradeData>* StageFormManager::GetUpgradeDataList() const { return Rows(mFormUpgrade); }
const std::vector<FoodData>* StageFormManager::GetFoodDataList() const { return Rows(mFormFood); }

// Timeline rows are looked up by level id, the same id that GetLevelData takes.
const LevelTimelineData* StageFormManager::GetTimeLineData(int levelId) const { return Find(mFormTimeline, levelId); }
const LevelData* StageFormManager::GetLevelData(int levelId) const { return Find(mFormLevel, levelId); }
const UpgradeData* StageFormManager::GetUpgradeData(int id) const { return Find(mFormUpgrade, id); }
const FoodData* StageFormManager::GetFoodData(int foodId) const { return Find(mFormFood, foodId); }
const FoodIconData* StageFormManager::GetFoodIconData(int foodIconId) const { return Find(mFormFoodIcon, foodIconId); }

}  // namespace Kettlemoor
