/*
 * Finds the hole that the running guide lights and plays a one-finger tap there. The general tap
 * refuses when no guide runs, tries the hole first and falls back to the middle of the screen;
 * both routes end in one press routine, which advances the player's frames itself so that press
 * and release reach the game apart.
 */
#include "tests/play/GuideFollower.h"

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/play/ScriptedPlayer.h"
#include "tutorial/GuideHandlerBase.h"
#include "tutorial/GuideManager.h"
#include "tutorial/window/UIGuideWindow.h"

namespace play {

bool GuideFollower::GuideRunning() {
    GuideManager* guides = GuideManager::Instance();
    return guides && guides->IsInGuide();
}

std::optional<engine::Vector2> GuideFollower::HoleCentre() {
    GuideManager* guides = GuideManager::Instance();
    GuideHandlerBase* handler = guides ? guides->CurGuideHandler() : nullptr;
    auto* window = handler ? dynamic_cast<UIGuideWindow*>(handler->HeldWindow()) : nullptr;
    UIGuideBasePanel* panel = window ? window->MainPanel() : nullptr;
    engine::RectTransform* hole = panel ? panel->Unmask.Get() : nullptr;
    if (!hole || !hole->gameObject()->activeInHierarchy()) return std::nullopt;
    const auto corners = hole->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre wherever the pivot
    // sits: (100, 200) and (300, 260) give (200, 230).
    const engine::Vector3 mid = (corners[0] + corners[2]) * 0.5f;
    const engine::Canvas* canvas = hole->gameObject()->GetComponentInParent<engine::Canvas>(true);
    // A nested canvas takes the camera of its root; with no canvas found the conversion gets a
    // null camera.
    const engine::Canvas* root = canvas && canvas->rootCanvas() ? canvas->rootCanvas() : canvas;
    return engine::RectTransformUtility::WorldToScreenPoint(root ? root->eventCamera() : nullptr, mid);
}

bool GuideFollower::TapHole(ScriptedPlayer& player) { return TapAt(player, HoleCentre()); }

bool GuideFollower::Tap(ScriptedPlayer& player) {
    if (!GuideRunning()) return false;
    if (TapHole(player)) return true;
    return TapAt(player, engine::Vector2(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f));
}

bool GuideFollower::TapAt(ScriptedPlayer& player, std::optional<engine::Vector2> at) {
    if (!at) return false;
    // A finger reaches both the stage (touches) and the windows and map (pointer events), as on the desktop.
    engine::Input::EnsureAttached();
    // Touch and pointer share id 0 and the same point. The release waits a frame, so the game sees
    // a held finger before it lifts.
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, *at);
    engine::EventSystem::InjectPointerDown(0, *at);
    player.Frames(1);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, *at);
    engine::EventSystem::InjectPointerUp(0, *at);
    player.Frames(1);
    player.Frames(1);
    return true;
}

}  // namespace play
