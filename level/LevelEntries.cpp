// Level play as the app shell's game state reaches it: the entry of the game scene's preload and exit,
// and the level windows the game states register by class name. Grows with level play.
#include <memory>

#include "app/fsm/GameWindowClasses.h"
#include "app/fsm/SceneEntries.h"
#include "level/LevelManager.h"
#include "level/window/UIConfig.h"
#include "level/window/UIExtraChance.h"
#include "level/window/UIFailureCondition.h"
#include "level/window/UIGame.h"
#include "level/window/UIGameFail.h"
#include "level/window/UIGameWin.h"
#include "level/window/UIGoal.h"
#include "level/window/UIGoalEnd.h"
#include "level/window/UILevelSelected.h"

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
