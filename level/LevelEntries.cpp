// Level play as the app shell's game state reaches it: the entry of the game scene's preload and exit,
// and the level windows the game states register by class name. Grows with level play.
#include <memory>

#include "app/economy/PropManager.h"
#include "app/fsm/GameWindowClasses.h"
#include "app/fsm/SceneEntries.h"
#include "level/LevelManager.h"
#include "level/customer/CustomerPool.h"
#include "level/food/FoodPool.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/stage/StageManager.h"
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

// Forwards requests from the game states to whichever level is current when the call comes. It
// holds no level pointer of its own, so it can be asked before a level exists or after one is
// destroyed; its queries then answer false or null.
class LevelPlayEntry : public LevelEntry {
    // Looked up afresh on each call. The pool belongs to the LevelManager, so the raw pointer must
    // not be kept beyond the current use.
    static FoodPool* Pool() {
        LevelManager* level = LevelManager::Instance();
        return level ? level->FoodPoolAgent.get() : nullptr;
    }

public:
    bool HasLevelManager() const override { return LevelManager::Instance() != nullptr; }
    bool HasStageManager() const override {
        LevelManager* level = LevelManager::Instance();
        return level && level->StageManagerAgent;
    }
    bool IsStageLoaded() const override {
        LevelManager* level = LevelManager::Instance();
        StageManager* stage = level ? level->StageManagerAgent.Get() : nullptr;
        return stage && stage->IsStageLoaded();
    }
    // With no level the callback still runs, before this returns, so a preload step waiting for it
    // can go on.
    void PreLoadGuide(Callback callback) override {
        if (LevelManager* level = LevelManager::Instance())
            level->PreLoadGuide(std::move(callback));
        else if (callback)
            callback();
    }
    void PreloadCustomers(Callback onLoadedCallback) override {
        LevelManager* level = LevelManager::Instance();
        if (level && level->CustomerPoolAgent)
            level->CustomerPoolAgent->Preload(std::move(onLoadedCallback));
        else if (onLoadedCallback)
            onLoadedCallback();
    }
    const WorldStageDataInfo* CurrentWoldStageData() const override {
        LevelManager* level = LevelManager::Instance();
        return level ? level->CurrentWoldStageData : nullptr;
    }
    void PreLoadFoodIcon(const std::vector<FoodData>* foodDataList, int loadCount, Callback callback) override {
        // The callback is moved into the pool or, with no pool, run here; exactly one branch uses
        // it.
        if (FoodPool* pool = Pool())
            pool->PreLoadFoodIcon(foodDataList, loadCount, std::move(callback));
        else if (callback)
            callback();
    }
    void PreloadFoodGroup(int count, Callback callback) override {
        if (FoodPool* pool = Pool())
            pool->PreloadFoodGroup(count, std::move(callback));
        else if (callback)
            callback();
    }
    // These four flags are read live from the pool. Without a pool they are false even after the
    // preload calls have run their callbacks, so false alone does not mean that loading is under
    // way.
    bool StartPreLoadFoodIcon() const override { return Pool() && Pool()->StartPreLoadFoodIcon; }
    bool PreLoadFoodIconOver() const override { return Pool() && Pool()->PreLoadFoodIconOver; }
    bool StartPreLoadFoodGroup() const override { return Pool() && Pool()->StartPreLoadFoodGroup; }
    bool PreLoadFoodGroupOver() const override { return Pool() && Pool()->PreLoadFoodGroupOver; }
    // True says that a state machine was found and told to exit, false that there was none to
    // stop.
    bool StopLevelStateMachine() override {
        LevelManager* level = LevelManager::Instance();
        if (!level || !level->LevelStateManager) return false;
        level->LevelStateManager->StateExit();
        return true;
    }
    void InitGame() override {
        if (LevelManager* level = LevelManager::Instance()) level->InitGame();
    }
};

// The lambda runs while this file's globals are initialised, which installs the entry without a
// call from elsewhere. The returned true only gives the constant a value.
const bool kLevelEntryAdded = [] {
    SceneEntries::SetLevel(std::make_unique<LevelPlayEntry>());
    // A function is passed rather than the id itself, because LevelManager::Start sets LevelId
    // later; it is read when the source is called.
    Kettlemoor::PropManager::Instance()->SetRunningLevelIdSource([] { return LevelManager::LevelId; });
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
