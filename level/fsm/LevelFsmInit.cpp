/*
 * Starts a level: records the entry in the run and save data, creates the rule controller, lets it
 * show its opening UI and passes the run's props to the stations. It then waits in place if the
 * goal window exists, and moves to ContentUpgrade by itself if there is none. Without a controller
 * it stays and reports the stall.
 */
#include "level/fsm/LevelFsmInit.h"

#include "app/ui/UIManager.h"
#include "app/widget/Utils.h"
#include "data/save/DataManager.h"
#include "data/save/GlobalData.h"
#include "data/save/LocalData.h"
#include "data/save/StageLocalDataManager.h"
#include "engine/Log.h"
#include "framework/ui/ConStrUI.h"
#include "level/LevelManager.h"
#include "level/fsm/LevelFsmManager.h"
#include "level/rules/GameBehaviourController.h"
#include "level/rules/LevelEndInfo.h"
#include "level/stage/StageManager.h"
#include "level/station/Content.h"

void LevelFsmInit::OnEnter() {
    ResetStall();
    mHasController = false;
    DataManager* data = DataManager::Current();
    if (GlobalData* run = data ? data->GlobalDataAgent() : nullptr) {
        run->LastEnterLevelId = LevelManager::LevelId;
        run->LastEnterStageId = LevelManager::StageId;
    }
    if (mLevelManager->LevelEndInfoAgent)
        mLevelManager->LevelEndInfoAgent->LevelStartTime = Utils::GetCurrentTime_Milliseconds();
    if (LocalData* local = data ? data->LocalDataAgent() : nullptr) {
        if (StageLocalDataManager* stages = local->StageLocalDataManagerAgent()) {
            if (StageLocalData* stage = stages->GetData(LevelManager::StageId, true)) {
                LevelLocalData& level = stage->GetLevelLocalData(LevelManager::LevelId);
                // Counted before the controller is made, so an entry that fails below is included.
                level.SetEnterLevelCount(level.EnterLevelCount() + 1);
                stage->SetDirty();
            }
        }
    }

    GameBehaviourController* controller = mLevelManager->CreateGameController();
    // Leaves mHasController false, which is what makes OnUpdate report.
    if (!controller) return;
    mHasController = true;
    // Must precede the FindWindow check below, which expects the goal window to be open by then.
    controller->OnGameShowBeginUI();

    GlobalData* run = data ? data->GlobalDataAgent() : nullptr;
    GlobalData::LevelExternalPropsInfo* props = run ? run->GetLevelExternalPropsInfo() : nullptr;
    if (StageManager* stage = mLevelManager->StageManagerAgent.Get()) {
        for (Content* content : stage->GetAreaContents()) {
            if (!content) continue;
            // Written in both cases: with no props the super state is set to false and the time
            // cut to 0, so a station keeps neither from an earlier setting.
            content->SetIsSuperState(props && props->UseSuperCookerProp);
            content->SetInitReduceCookTime(props ? props->InitReduceCookTime : 0);
        }
    }

    // Without a goal window nothing would close it: go on as its close would.
    UIManager* ui = UIManager::Current();
    if (!ui || !ui->FindWindow(UIRootType::Window, ConStrUI::GoalPanel)) {
        engine::Log::Error(std::string("The level window ") + ConStrUI::GoalPanel +
                           " could not be opened; the level goes on as its close would");
        mFsmManager->ChangeState(LevelFsmState::ContentUpgrade);
    }
}

void LevelFsmInit::OnUpdate(float) {
    if (!mHasController)
        ReportStall("The level stays in Init: it has no rule controller (LevelId: " +
                    std::to_string(LevelManager::LevelId) + ")");
}
