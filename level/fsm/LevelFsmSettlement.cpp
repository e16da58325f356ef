/*
 * Chooses the result window on entry and opens it when the interstitial close event arrives. That
 * event can come from the ad, from the timeout or from this state itself when no ad is loaded, so
 * all three share the path through OnNotify. The handled flag lets only the first one count per
 * entry.
 */
#include "level/fsm/LevelFsmSettlement.h"

#include <utility>

#include "app/ads/AdManager.h"
#include "app/ui/UIManager.h"
#include "engine/Log.h"
#include "framework/event/EventManager.h"
#include "framework/ui/ConStrUI.h"
#include "level/LevelManager.h"
#include "level/rules/GameBehaviourController.h"
#include "level/rules/LevelResult.h"

LevelFsmSettlement::~LevelFsmSettlement() {
    // The event manager was given this object as a listener, so it must be removed even if the
    // state is destroyed without being left.
    EventManager::Instance()->RemoveListening<Kettlemoor::SSP_InterstitialCloseEvent>(this);
}

void LevelFsmSettlement::OnEnter() {
    mHandled = false;
    EventManager::Instance()->AddListening<Kettlemoor::SSP_InterstitialCloseEvent>(this);
    if (UIManager* ui = UIManager::Current()) ui->ShowMask();
    mLevelManager->AbortAllCustomerBill();
    GameBehaviourController* controller = mLevelManager->GetGameBehaviourController();
    LevelResult* result = controller ? controller->GetLevelResult() : nullptr;
    // A missing controller or result counts as a failure.
    mUIName = result && result->IsSuccess() ? ConStrUI::GameWinPanel : ConStrUI::GameFailPanel;
    AdManager* ads = AdManager::Instance();
    if (ads && ads->IsInterstitialLoaded()) {
        ads->ShowInterstitial("level_settlement");
        // A host that never reports the close must not hold the level for ever.
        mTimeOut = mLevelManager->StartCoroutine(InterstitialTimeOut());
        return;
    }
    // With no ad to wait for, the state raises the event itself; the listener and window name
    // above must be in place by now.
    EventManager::Instance()->TriggerEvent<Kettlemoor::SSP_InterstitialCloseEvent>()->Data().Trigger();
}

engine::Routine LevelFsmSettlement::InterstitialTimeOut() {
    co_await engine::WaitForSecondsRealtime(LevelManager::kInterstitialTimeOut);
    // Cleared before the event is raised, so that StopTimeOut, reached through OnNotify, does not
    // try to stop the coroutine it is running in.
    mTimeOut = {};
    if (mHandled) co_return;
    engine::Log::Warning("The interstitial did not report its close in 30 s; the level settles without it");
    EventManager::Instance()->TriggerEvent<Kettlemoor::SSP_InterstitialCloseEvent>()->Data().Trigger();
}

void LevelFsmSettlement::StopTimeOut() {
    if (mTimeOut) {
        if (LevelManager* level = LevelManager::Instance()) level->StopCoroutine(mTimeOut);
        mTimeOut = {};
    }
}

void LevelFsmSettlement::OnNotify(Kettlemoor::SSP_InterstitialCloseEvent&) {
    if (mHandled) return;
    mHandled = true;
    StopTimeOut();
    if (mUIName.empty()) return;
    // Forgotten once used: the result window grants, spends and counts when it opens, so a second
    // close report must not open it again.
    const std::string uiName = std::exchange(mUIName, std::string());
    // If the window can't be opened, going back to the main scene keeps the player from being
    // stuck here.
    if (!OpenWaitedWindow(uiName.c_str())) mLevelManager->ReturnToMainScene();
}

void LevelFsmSettlement::OnExit() {
    StopTimeOut();
    EventManager::Instance()->RemoveListening<Kettlemoor::SSP_InterstitialCloseEvent>(this);
}
