// Level play as the app shell's game state reaches it: the entry of the game scene's preload and exit,
// and the level windows the game states register by class name. Grows with level play.
#include <memory>

#include "app/fsm/GameWindowClasses.h"
#include "app/fsm/SceneEntries.h"
#include "level/LevelManager.h"
#include "level/ui/UIConfig.h"
#include "level/ui/UIExtraChance.h"
#include "level/ui/UIFailureCondition.h"
#include "level/ui/UIGame.h"
#include "level/ui/UIGameFail.h"
#include "level/ui/UIGameWin.h"
#include "level/ui/UIGoal.h"
#include "level/ui/UIGoalEnd.h"
#include "level/ui/UILevelSelected.h"

namespace {

class LevelPlayEntry : public LevelEntry {
public:
    bool HasLevelManager() const override { return LevelManager::Instance() != nullptr; }
};

const bool kLevelEntryAdded = [] {
    SceneEntries::SetLevel(std::make_unique<LevelPlayEntry>());
    return true;
}();

}  // namespace

KM_REGISTER_WINDOW_CLASS(UIGame)
KM_REGISTER_WINDOW_CLASS(UIGoal)
KM_REGISTER_WINDOW_CLASS(UIExtraChance)
KM_REGISTER_WINDOW_CLASS(UIFailureCondition)
KM_REGISTER_WINDOW_CLASS(UIGoalEnd)
KM_REGISTER_WINDOW_CLASS(UIGameWin)
KM_REGISTER_WINDOW_CLASS(UIGameFail)
KM_REGISTER_WINDOW_CLASS(UIConfig)
KM_REGISTER_WINDOW_CLASS(UILevelSelected)
