#include "tests/play/GuideFollower.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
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
    const engine::Vector3 mid = (corners[0] + corners[2]) * 0.5f;
    const engine::Canvas* canvas = hole->gameObject()->GetComponentInParent<engine::Canvas>(true);
    const engine::Canvas* root = canvas && canvas->rootCanvas() ? canvas->rootCanvas() : canvas;
    return engine::RectTransformUtility::WorldToScreenPoint(root ? root->eventCamera() : nullptr, mid);
}

bool GuideFollower::TapHole(ScriptedPlayer& player) {
    const std::optional<engine::Vector2> at = HoleCentre();
    if (!at) return false;
    engine::Input::EnsureAttached();
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, *at);
    player.Frames(1);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, *at);
    player.Frames(1);
    player.Frames(1);
    return true;
}

}  // namespace play
