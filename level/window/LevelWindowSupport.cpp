/*
 * Turns level goals, failure conditions and results into what the level dialogs show and report. A
 * dialog resolves its goal or condition here to one visible row and to a text key, and gets its
 * customer count, limit text and upgrade hint from the same place. Rows, text handlers and the ad
 * manager may be null, and the work that needs them is then skipped. The functions keep no state
 * between calls. SendPropUsed is the reporting end of the UseSelectedProps template, which hands
 * it to the items as their callback.
 */
#include "level/window/LevelWindowSupport.h"

#include "app/ads/AdManager.h"
#include "app/analytics/ChannelEventData_LevelEnd.h"
#include "app/analytics/ChannelEventData_PropsChange.h"
#include "app/analytics/LevelResultType.h"
#include "app/economy/UpgradeManager.h"
#include "app/localization/LocalizeStringHandler.h"
#include "app/ui/UIManager.h"
#include "app/widget/Utils.h"
#include "app/window/UIBuyEnergy.h"
#include "data/registry/StageFormManager.h"
#include "data/tables/LevelData.h"
#include "data/tables/LevelTimelineData.h"
#include "data/tables/PropData.h"
#include "data/world/WorldDataManager.h"
#include "data/world/WorldLevelDataInfo.h"
#include "data/world/WorldStageDataInfo.h"
#include "engine/Log.h"
#include "framework/timer/TimerSys.h"
#include "framework/ui/ConStrUI.h"
#include "level/rules/LevelResult.h"
#include "level/widget/UIRequirementItem.h"

namespace LevelWindow {

namespace {

void Show(UIRequirementItem* row, bool active) {
    if (row) SetActive(row->gameObject(), active);
}

}  // namespace

UIRequirementItem* ShowGoalRow(const RequirementRows& rows, GoalMode goal) {
    UIRequirementItem* shown = nullptr;
    switch (goal) {
        case GoalMode::Like:
            shown = rows.GoalLike;
            break;
        case GoalMode::Dish:
            shown = rows.GoalDish;
            break;
        case GoalMode::Coin:
            shown = rows.GoalCoin;
            break;
        default:
            // Returning before the loop leaves the rows as they were, unlike ShowFailureRow, whose
            // default case goes on to hide its rows.
            return nullptr;
    }
    // If the panel lacks the goal's row, shown is null: the rows that exist are hidden and the
    // null one is skipped by Show.
    for (UIRequirementItem* row : {rows.GoalLike, rows.GoalDish, rows.GoalCoin}) Show(row, row == shown);
    return shown;
}

UIRequirementItem* ShowFailureRow(const RequirementRows& rows, LevelTargetType type) {
    UIRequirementItem* shown = nullptr;
    switch (type) {
        case LevelTargetType::AllHappy:
            shown = rows.FailCustomerAngry;
            break;
        case LevelTargetType::NoGarbage:
            shown = rows.FailGarbage;
            break;
        case LevelTargetType::NoBurn:
            shown = rows.FailBurn;
            break;
        default:
            break;
    }
    // With no condition shown stays null, so every existing row gets false and the caller receives
    // null.
    for (UIRequirementItem* row : {rows.FailBurn, rows.FailCustomerAngry, rows.FailGarbage})
        Show(row, shown && row == shown);
    return shown;
}

// The ids run parallel to the keys of FailureKey: id 2 gives NoGarbage, whose key is
// "key_condition2". Changing one mapping alone would put a text beside the wrong row.
LevelTargetType FailureTypeOfId(int failureConditionsId) {
    switch (failureConditionsId) {
        case 1:
            return LevelTargetType::AllHappy;
        case 2:
            return LevelTargetType::NoGarbage;
        case 3:
            return LevelTargetType::NoBurn;
        default:
            return LevelTargetType::None;
    }
}

const char* GoalKey(GoalMode goal) {
    switch (goal) {
        case GoalMode::Like:
            return "key_condition6";
        case GoalMode::Dish:
            return "key_condition5";
        case GoalMode::Coin:
            return "key_condition4";
        default:
            return "";
    }
}

const char* FailureKey(LevelTargetType type) {
    switch (type) {
        case LevelTargetType::AllHappy:
            return "key_condition1";
        case LevelTargetType::NoGarbage:
            return "key_condition2";
        case LevelTargetType::NoBurn:
            return "key_condition3";
        default:
            return "";
    }
}

// A null stage, missing forms or a missing timeline all meet in the one logged branch. A timeline
// without a node list also counts as 0, but silently.
int TimelineNodeCount(const WorldStageDataInfo* stage, int levelId) {
    const Kettlemoor::StageFormManager* forms = stage ? stage->StageFormManagerAgent() : nullptr;
    const LevelTimelineData* timeline = forms ? forms->GetTimeLineData(levelId) : nullptr;
    if (!timeline) {
        engine::Log::Error("No timeline for level " + std::to_string(levelId) + "; its customer count shows 0");
        return 0;
    }
    return timeline->TimeNodeDataList ? static_cast<int>(timeline->TimeNodeDataList->size()) : 0;
}

void SetText(LocalizeStringHandler* handler, const std::string& key) {
    if (handler) handler->Init(0)->SetText(key);
}

void OpenEnergyPurchase(UIRootType root, std::function<void()> onPurchased) {
    UIManager* ui = UIManager::Current();
    // A window of another class has already been opened when the cast fails; it stays open and
    // onPurchased is dropped.
    Window* window = ui ? ui->OpenWindow(root, ConStrUI::BuyEnergyPanel, true, {}) : nullptr;
    auto* purchase = dynamic_cast<Kettlemoor::UIBuyEnergy*>(window);
    if (!purchase) {
        engine::Log::Error(std::string("The energy purchase ") + ConStrUI::BuyEnergyPanel +
                           (window ? " is not the energy purchase window" : " could not be opened") +
                           "; the level does not start");
        return;
    }
    purchase->RegisterPurchaseCallback(std::move(onPurchased));
}

void SendLevelEnd(int levelId, LevelResultType type, const LevelResult& result) {
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    ChannelEventData_LevelEnd levelEnd;
    levelEnd.SetLevel(levelId)
        .SetLevelResult(type)
        .SetTime(static_cast<int>(TimerSys::Instance()->GetMilliSeconds() - result.StartTime))
        .SetResurrectionTimes(result.ReviveCount);
    ads->SendEvent_LevelEnd(&levelEnd);
}

bool CanRecommendUpgrade(int stageId) {
    WorldDataManager* world = WorldDataManager::Instance();
    const WorldLevelDataInfo* latest = world->GetLatestLevelDataInfo(stageId, false);
    const LevelData* first = latest ? latest->FirstLevelData() : nullptr;
    // With no open node, or a node without a first level, the upgrade manager is asked with level
    // id -1.
    const int unlockedLevelId = first ? first->Id : -1;
    return Kettlemoor::UpgradeManager::Instance()->CanRecommendUpgrade(stageId, unlockedLevelId,
                                                                       world->GetLevelUpgradeInfo(stageId));
}

// ShowLimit is a template in the header and reaches the formatter through this function, so its
// users need not include Utils.
std::string TimeLimitText(int seconds) { return Utils::GetTimeStr(seconds); }

// Each call reports exactly one unit, so two selected boosters that are both spent produce two
// records.
void SendPropUsed(const PropData& used, int levelId, const char* source) {
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    ChannelEventData_PropsChange record;
    record.SetChangeType(PropsChangeType::Use)
        .SetPropType(used.Note)
        .SetNum(1)
        .SetSource(std::string(source))
        .SetLevel(levelId);
    ads->SendEvent_PropsChange(&record);
}

}  // namespace LevelWindow
