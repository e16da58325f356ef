/*
 * Finds single rows of an upgrade item by id or level and works out the lowest level id at which
 * its targets come into play, for which UpgradeType and TargetIdList must already be filled.
 */
#include "data/upgrade/UpgradeInfo.h"

#include <algorithm>

#include "data/registry/StageFormManager.h"

namespace {

bool Holds(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

bool AnyIn(const std::optional<std::vector<int>>& ids, const std::vector<int>& targets) {
    return ids && std::any_of(ids->begin(), ids->end(), [&](int id) { return Holds(targets, id); });
}

}  // namespace

const UpgradeData* UpgradeInfo::GetUpgradeDataById(int upgradeId) const {
    for (const auto& [level, row] : DicData) {
        if (row.Id == upgradeId) return &row;
    }
    return nullptr;
}

const UpgradeData* UpgradeInfo::GetLevelData(int level) const {
    const auto found = DicData.find(level);
    return found == DicData.end() ? nullptr : &found->second;
}

void UpgradeInfo::SetOpenLevelId(const Kettlemoor::StageFormManager& stageFormManager) {
    OpenLevelId = -1;
    bool any = false;
    auto take = [&](int openLevelId) {
        // The flag marks the first value, since a minimum taken against the initial -1 would stay
        // -1. Opening ids 10203 and 10105 give 10105.
        OpenLevelId = any ? std::min(OpenLevelId, openLevelId) : openLevelId;
        any = true;
    };
    if (UpgradeType == UpgradeEnum::Content) {
        // A target without a station row counts for nothing; the tables give every target a row.
        for (const CookingContentData* station : stageFormManager.GetContentDataList(TargetIdList)) {
            if (station) take(station->OpenLevelId);
        }
        return;
    }
    const std::vector<CookingMethodData>* methods = stageFormManager.GetMethodDataList();
    if (!methods) return;
    for (const CookingMethodData& method : *methods) {
        // A food comes into play as soon as a method makes it, takes it as input or adds it as an
        // extra, so foods that no method outputs can get an opening level too.
        if (Holds(TargetIdList, method.OutputFoodId) || AnyIn(method.InputFoodIdList, TargetIdList) ||
            AnyIn(method.ExtraMaterialIdList, TargetIdList)) {
            take(method.OpenLevelId);
        }
    }
}
