#pragma once
// What the level dialogs share beyond the dialog flow: switching view parts, the goal and
// failure-condition rows, the limit texts and the energy purchase that may stand before a start.

#include <functional>
#include <string>

#include "app/ui/UIRootType.h"
#include "data/tables/ConfigEnums.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "level/widget/UIPropItem.h"

class LevelData;
class PropData;
class LevelResult;
enum class LevelResultType : int;
class UIRequirementItem;
class LocalizeStringHandler;
class WorldStageDataInfo;

namespace LevelWindow {

inline void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
template <class R>
void SetActive(const R& ref, bool active) {
    SetActive(ref.Get(), active);
}

/// The six requirement rows a level dialog shows.
struct RequirementRows {
    UIRequirementItem* GoalLike = nullptr;
    UIRequirementItem* GoalDish = nullptr;
    UIRequirementItem* GoalCoin = nullptr;
    UIRequirementItem* FailBurn = nullptr;
    UIRequirementItem* FailCustomerAngry = nullptr;
    UIRequirementItem* FailGarbage = nullptr;

    template <class Panel>
    static RequirementRows Of(const Panel& panel) {
        return {panel.GoalLike.Get(), panel.GoalDish.Get(),          panel.GoalCoin.Get(),
                panel.FailBurn.Get(), panel.FailCustomerAngry.Get(), panel.FailGarbage.Get()};
    }
};

/// Shows the goal's row and hides the other two; None changes nothing and gives null.
UIRequirementItem* ShowGoalRow(const RequirementRows& rows, GoalMode goal);
/// Shows the condition's row and hides the other two; None hides all three and gives null.
UIRequirementItem* ShowFailureRow(const RequirementRows& rows, LevelTargetType type);
/// The condition a level row's FailureConditionsId stands for where a dialog reads the id itself:
/// 1 all happy, 2 no garbage, 3 no burn, None for any other id.
LevelTargetType FailureTypeOfId(int failureConditionsId);
/// "key_condition6" (like), "key_condition5" (dish), "key_condition4" (coin); empty for None.
const char* GoalKey(GoalMode goal);
/// "key_condition1" (all happy), "key_condition2" (no garbage), "key_condition3" (no burn); empty for None.
const char* FailureKey(LevelTargetType type);

/// Shows the time or the customer limit of the level's mode, with its value from the score sheet.
template <class Panel>
void ShowLimit(const Panel& panel, GameMode mode, int timeLimit, int countLimit);

/// Spends the boosters selected in `props` (each sends its "props_change" with `source`).
template <class PropRefs>
void UseSelectedProps(const PropRefs& props, int levelId, const char* source);
/// One booster spent: its "props_change" record.
void SendPropUsed(const PropData& used, int levelId, const char* source);

/// The number of arrival nodes of the level's timeline in the stage; 0, logged, without a timeline.
int TimelineNodeCount(const WorldStageDataInfo* stage, int levelId);

/// The key's text without parameters.
void SetText(LocalizeStringHandler* handler, const std::string& key);

/// Opens "UIBuyEnergyPanel" on the root, on top, and has a purchase run onPurchased after it closes.
/// Another class there (or none) logs a line naming the window, and nothing else happens.
void OpenEnergyPurchase(UIRootType root, std::function<void()> onPurchased);

/// "level_end" with the level, the result, the milliseconds since the sheet's start and its revives.
void SendLevelEnd(int levelId, LevelResultType type, const LevelResult& result);

/// The upgrade hint: a recommended upgrade the player can pay for, up to the stage's latest open node.
bool CanRecommendUpgrade(int stageId);

/// "mm:ss" of a limit in seconds.
std::string TimeLimitText(int seconds);

template <class Panel>
void ShowLimit(const Panel& panel, GameMode mode, int timeLimit, int countLimit) {
    if (mode == GameMode::TimeLimit) {
        SetActive(panel.ObjTimeLimit, true);
        SetActive(panel.ObjCustomerLimit, false);
        if (auto* text = panel.TxtTimeLimit.Get()) text->SetText(TimeLimitText(timeLimit));
    } else if (mode == GameMode::CountLimit) {
        SetActive(panel.ObjCustomerLimit, true);
        SetActive(panel.ObjTimeLimit, false);
        if (auto* text = panel.TxtCustomerLimit.Get()) text->SetText(std::to_string(countLimit));
    }
}

template <class PropRefs>
void UseSelectedProps(const PropRefs& props, int levelId, const char* source) {
    for (const auto& prop : props)
        if (auto* item = prop.Get())
            item->UseProp([levelId, source](const PropData& used) { SendPropUsed(used, levelId, source); });
}

}  // namespace LevelWindow
