/*
 * Takes one level from the scene switch to its exit. Entry reports the level begin and requests
 * the game scene, handing over callbacks that drive a step counter. Some steps start a preload,
 * others wait for the level to be ready, and the default branch carries the counter from one to
 * the next, while preload callbacks add to it too. Once loading is done InitGame starts the level;
 * exit stops it before windows and pools are released.
 */
#include "app/fsm/GameFsmGaming.h"

#include <algorithm>

#include "app/ads/AdManager.h"
#include "app/analytics/ChannelEventData_LevelBegin.h"
#include "app/fsm/SceneEntries.h"
#include "app/resources/ResourcesManager.h"
#include "app/scene/ChangeSceneManager.h"
#include "data/config/ConStr.h"
#include "data/save/DataManager.h"
#include "data/world/WorldStageDataInfo.h"
#include "engine/Log.h"
#include "framework/ui/ConStrUI.h"

// Built once on the first call and used for both registering and unregistering, so the two lists
// cannot drift apart. UIBuyEnergy sits under Window here, while the main scene puts it under
// TopWindow.
const GameWindowTable& GameFsmGaming::Windows() {
    static const GameWindowTable table = {
        {"UIPropPurchase", ConStrUI::PropPurchasePanel, UIRootType::TopWindow},
        {"UIGame", ConStrUI::GamePanel, UIRootType::Window},
        {"UIGoal", ConStrUI::GoalPanel, UIRootType::Window},
        {"UIExtraChance", ConStrUI::ExtraChancePanel, UIRootType::Window},
        {"UIFailureCondition", ConStrUI::FailureConditionPanel, UIRootType::Window},
        {"UIGoalEnd", ConStrUI::GoalEndPanel, UIRootType::Window},
        {"UIGameWin", ConStrUI::GameWinPanel, UIRootType::Window},
        {"UIGameFail", ConStrUI::GameFailPanel, UIRootType::Window},
        {"UIConfig", ConStrUI::ConfigPanel, UIRootType::Window},
        {"UIBuyEnergy", ConStrUI::BuyEnergyPanel, UIRootType::Window},
        {"UIUpgrade", ConStrUI::UpgradePanel, UIRootType::Window},
        {"UIGuideGame", ConStrUI::GuideGamePanel, UIRootType::Guide},
    };
    return table;
}

// ---------------------------------------------------------------- entry and exit

void GameFsmGaming::OnEnter() {
    // Reset before the scene switch is requested, because its callbacks read and change these
    // counters.
    mPreLoadProgress = 0;
    mHeldAt = -1;
    mHeldCalls = 0;
    DataManager* data = DataManager::Instance();
    GlobalData* run = data ? data->GlobalDataAgent() : nullptr;
    ChannelEventData_LevelBegin levelBegin;
    // Without a data manager or run data the level is reported as 0.
    levelBegin.SetLevel(run ? run->LevelId : 0);
    if (AdManager* ads = AdManager::Instance()) ads->SendEvent_LevelBegin(&levelBegin);
    if (ChangeSceneManager* scenes = ChangeSceneManager::Instance())
        scenes->ChangeNextScene(
            ConStr::GameScene, nullptr, nullptr, [this](int progress) { return OnPreLoad(progress); },
            [this] { OnPreLoadFinish(); }, true);
}

void GameFsmGaming::OnExit() {
    // First, while the game scene is still loaded: nothing of the level may run past this point.
    if (!SceneEntries::Level().StopLevelStateMachine())
        engine::Log::Error("Leaving the game state without a level state machine to stop");
    UnRegisterWindows(Windows());
    if (ResourcesManager* resources = ResourcesManager::Instance()) {
        for (FactoryType pool : {FactoryType::Character, FactoryType::Content, FactoryType::Food,
                                 FactoryType::CommonEffect, FactoryType::UIItem})
            resources->ClearFactory(pool);
    }
}

// ---------------------------------------------------------------- preload

void GameFsmGaming::Hold(int progress, const char* error) {
    // A new wait value restarts the count, so the message is logged on calls 1, 61, 121 and so on
    // of the same wait.
    if (mHeldAt != progress) {
        mHeldAt = progress;
        mHeldCalls = 0;
    }
    if (mHeldCalls % kWaitReportInterval == 0) engine::Log::Error(error);
    ++mHeldCalls;
    mPreLoadProgress = progress;
}

int GameFsmGaming::OnPreLoad(int progress) {
    LevelEntry& level = SceneEntries::Level();
    // Any other step forgets the held value, so a later wait at the same number reports at once.
    if (progress != 3 && progress != 5 && progress != 7) mHeldAt = -1;
    switch (progress) {
        case 1:
            RegisterWindows(Windows());
            mPreLoadProgress = 2;
            break;
        case 3:
            if (level.HasLevelManager())
                mPreLoadProgress = 4;
            else
                Hold(3, "LevelManager.Instance is null...");
            break;
        case 5:
            if (level.HasStageManager())
                mPreLoadProgress = 6;
            else
                Hold(5, "LevelManager.Instance.StageManagerAgent is null...");
            break;
        // The food step at 30 reads the stage's tables, so the counter is held here until the
        // stage is loaded.
        case 7:
            if (level.IsStageLoaded())
                mPreLoadProgress = 8;
            else
                Hold(7, "Stage loading...");
            break;
        case 9:
            // Set before the call, so a callback that runs at once adds to 10 instead of being
            // overwritten.
            mPreLoadProgress = 10;
            level.PreLoadGuide([this] { mPreLoadProgress += 1; });
            break;
        case 11:
            mPreLoadProgress = 20;
            level.PreloadCustomers([this] { mPreLoadProgress += 1; });
            break;
        // Moves on by one without looking at the food flags, which the default branch checks
        // first.
        case 25:
            mPreLoadProgress = 26;
            break;
        case 30: {
            mPreLoadProgress = 30;
            const WorldStageDataInfo* stage = level.CurrentWoldStageData();
            // With no current stage a null food list is passed on.
            const Kettlemoor::StageFormManager* tables = stage ? stage->StageFormManagerAgent() : nullptr;
            level.PreLoadFoodIcon(tables ? tables->GetFoodDataList() : nullptr, 10, [this] { mPreLoadProgress += 1; });
            break;
        }
        case 40:
            mPreLoadProgress = 40;
            level.PreloadFoodGroup(3, [this] { mPreLoadProgress += 1; });
            break;
        default: {
            // A food preload counts as running once started and not yet over; meanwhile only its
            // callbacks move the counter.
            const bool iconsLoading = level.StartPreLoadFoodIcon() && !level.PreLoadFoodIconOver();
            const bool groupsLoading = level.StartPreLoadFoodGroup() && !level.PreLoadFoodGroupOver();
            if (iconsLoading || groupsLoading) return mPreLoadProgress;  // the routines add; unclamped
            // With both food preloads over the bar finishes in tens: from 43 it goes 53, 63, 73,
            // 83, 93, then 103 is clamped to 100. Otherwise it creeps on by one, as from 4 to 5.
            if (level.PreLoadFoodIconOver() && level.PreLoadFoodGroupOver())
                mPreLoadProgress += 10;
            else
                mPreLoadProgress += 1;
            break;
        }
    }
    mPreLoadProgress = std::clamp(mPreLoadProgress, 0, 100);
    return mPreLoadProgress;
}

void GameFsmGaming::OnPreLoadFinish() { SceneEntries::Level().InitGame(); }
