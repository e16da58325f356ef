/*
 * Runs guides inside a level and ties them to the level's own state. Beginning a guide pauses the
 * customers and their timeline, and completing it undoes that, records the guide unless it was
 * aborted, and drops the window and the runner. Three events drive it: a burn may start the
 * burnt-food guide, throwing that same food away advances the step, and other guide events go to
 * the step runner. The stored burn links the first two, so it is set before the guide starts.
 */
#include "tutorial/inside/GameInsideGuideHandler.h"

#include "app/game/GameManager.h"
#include "data/tables/FailureConditionData.h"
#include "engine/TypeRegistry.h"
#include "framework/event/EventManager.h"
#include "level/LevelManager.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/rules/GameBehaviourController.h"
#include "level/rules/LevelResult.h"
#include "level/station/Content.h"
#include "tutorial/GuideManager.h"
#include "tutorial/window/UIGuideGame.h"

KM_REGISTER_COMPONENT(GameInsideGuideHandler, GuideHandlerBase)

void GameInsideGuideHandler::Awake() {
    EventManager* events = EventManager::Instance();
    events->AddListening<Kettlemoor::FoodBurnEvent>(this);
    events->AddListening<Kettlemoor::GuideThrowRubbishEvent>(this);
    events->AddListening<Kettlemoor::GuideEvent>(this);
}

// Mirrors Awake: each event added there must be removed here, or the event manager would keep a
// listener that no longer exists.
void GameInsideGuideHandler::OnDestroy() {
    EventManager* events = EventManager::Instance();
    events->RemoveListening<Kettlemoor::FoodBurnEvent>(this);
    events->RemoveListening<Kettlemoor::GuideThrowRubbishEvent>(this);
    events->RemoveListening<Kettlemoor::GuideEvent>(this);
}

// Null when no level controller exists, so callers test it before pausing or resuming.
CustomerManagerBase* GameInsideGuideHandler::LevelCustomers() {
    GameBehaviourController* controller = LevelManager::mGameController.get();
    return controller ? controller->GetCustomerManager() : nullptr;
}

// The static_cast holds because AcceptWindow lets in nothing but a UIGuideGame; keep the two in
// step.
UIGuideGame* GameInsideGuideHandler::UIGuide() const { return static_cast<UIGuideGame*>(HeldWindow()); }

UIGuideBase* GameInsideGuideHandler::AcceptWindow(Window* window) const { return dynamic_cast<UIGuideGame*>(window); }

GuideStepRunnerBase* GameInsideGuideHandler::EnsureRunner() {
    // Made once and reused for the guide's steps; OnGuideComplete drops it, so the next guide gets
    // a fresh one.
    if (!mCurGuideStepRunner) mCurGuideStepRunner = std::make_unique<GameInsideGuideStepRunner>();
    return mCurGuideStepRunner.get();
}

void GameInsideGuideHandler::OnGuideBegin() {
    if (CustomerManagerBase* customers = LevelCustomers()) {
        customers->PauseTimeline();
        customers->PauseCustomer(false);
    }
    // Marks of an earlier guide must not be taken back by an abort of this one.
    mMarked.clear();
    GuideHandlerBase::OnGuideBegin();
}

// The finger is shown at every marked point here, whatever the caller asks for.
void GameInsideGuideHandler::GuidePoint(engine::Vector3 markPos, float unmaskWidth, float unmaskHeight, bool) {
    UIGuideGame* window = UIGuide();
    if (!window) return;
    window->Unmask(markPos, unmaskWidth, unmaskHeight);
    window->ShowFinger(markPos);
}

void GameInsideGuideHandler::RememberMarked(Content* content) {
    if (content) mMarked.emplace_back(content);
}

void GameInsideGuideHandler::OnGuideComplete(bool isAbort) {
    if (!mIsRunning) return;
    // Cleared before anything else, so a GuideEnd from a guide-over callback finds nothing running
    // and does not complete the guide twice.
    mIsRunning = false;
    if (GameManager* game = GameManager::Current()) game->HideUIMask();
    // An aborted guide, or one without an id, is not recorded and releases no callbacks.
    if (!isAbort && GuideId >= 0)
        if (GuideManager* manager = GuideManager::Instance()) manager->GuideOver(GuideId);
    ReleaseWindow();
    LevelManager* level = LevelManager::Instance();
    // From CheckExtra or TargetFail the level stays paused: only a level still running gets its arrivals back.
    const bool resume = !isAbort || (level && level->IsGameRunning());
    if (CustomerManagerBase* customers = LevelCustomers(); customers && resume) {
        customers->ResumeTimeline(0);
        customers->ResumeCustomer(false);
    }
    // After a normal end the marks are left alone; an abort cuts the steps short, so they are
    // undone here.
    if (isAbort) {
        // A station left marked would never burn again.
        for (const engine::Ref<Content>& ref : mMarked)
            if (Content* content = ref.Get()) {
                content->IsGuide = false;
                content->GuideFoodId = -1;
            }
    }
    mMarked.clear();
    DropRunner();
}

void GameInsideGuideHandler::OnNotify(Kettlemoor::FoodBurnEvent& msg) {
    // A burn during a guide neither restarts it nor replaces the stored station and food.
    if (mIsRunning) return;
    LevelManager* level = LevelManager::Instance();
    if (!level || !level->IsGameRunning()) return;
    GameBehaviourController* controller = LevelManager::mGameController.get();
    const LevelResult* result = controller ? controller->GetLevelResult() : nullptr;
    if (result && result->CurLevelFailureCondition) {
        const LevelTargetType type = result->CurLevelFailureCondition->TargetType;
        // Under these two conditions burning food counts against the player, so the guide does not
        // come up there.
        if (type == LevelTargetType::NoGarbage || type == LevelTargetType::NoBurn) return;
    }
    // Stored first: the burnt-food guide's first step marks the station that burnt.
    BurnEvent.Has = true;
    BurnEvent.ContentAgent = msg.ContentAgent;
    BurnEvent.FoodId = msg.FoodId;
    if (GuideManager* manager = GuideManager::Instance())
        manager->CheckStartGameInsideGuide(GuideTriggerEnum::FoodBurn);
}

void GameInsideGuideHandler::OnNotify(Kettlemoor::GuideThrowRubbishEvent& msg) {
    if (!mIsRunning || !mCurGuideStepRunner || !BurnEvent.Has) return;
    Content* content = BurnEvent.ContentAgent.Get();
    // Both food and station must match the stored burn: after food 5 burnt on station 3, throwing
    // food 5 from station 4 does not advance the step.
    if (!content || BurnEvent.FoodId != msg.FoodId || content->Id != msg.ContentId) return;
    AdvanceStep();
}

void GameInsideGuideHandler::OnNotify(Kettlemoor::GuideEvent& msg) {
    // Between guides there is no runner, and the event is ignored.
    if (mCurGuideStepRunner) mCurGuideStepRunner->OnStepEvent(*this, msg);
}
