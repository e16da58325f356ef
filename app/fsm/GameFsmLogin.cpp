/*
 * Opens the login scene and its window at once, with no preload steps, and leaves a short routine
 * behind that hides the splash. The window is registered before it is opened and unregistered on
 * exit.
 */
#include "app/fsm/GameFsmLogin.h"

#include "app/ads/AdManager.h"
#include "app/game/GameManager.h"
#include "app/scene/ChangeSceneManager.h"
#include "app/ui/UIManager.h"
#include "app/window/UILogin.h"
#include "data/config/ConStr.h"
#include "engine/Routine.h"
#include "framework/ui/ConStrUI.h"

namespace {

// Runs on the game manager and touches no member of the state, so it can finish even after the
// login state is left.
engine::Routine HideSplashLater() {
    co_await engine::WaitForSeconds(GameFsmLogin::kHideSplashDelay);
    if (AdManager* ads = AdManager::Instance()) ads->HideSplash();
}

}  // namespace

void GameFsmLogin::OnEnter() {
    if (ChangeSceneManager* scenes = ChangeSceneManager::Instance()) scenes->ChangeNextSceneDirect(ConStr::LoginScene);
    if (UIManager* ui = UIManager::Instance()) {
        ui->Register<UILogin>(UIRootType::Loading, ConStrUI::LoginPanel);
        // Shown while "LoginScene" is still loading: the window lives on the kept UI root.
        ui->OpenWindow(UIRootType::Loading, ConStrUI::LoginPanel, true, {});
    }
    if (GameManager* game = GameManager::Instance()) game->StartCoroutine(HideSplashLater());
}

void GameFsmLogin::OnExit() {
    if (UIManager* ui = UIManager::Current()) ui->UnRegister(UIRootType::Loading, ConStrUI::LoginPanel);
}
