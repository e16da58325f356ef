#include "level/window/UIGame.h"

#include "app/view/UIGamePanel.h"
#include "engine/twod/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

engine::Vector3 UIGame::GetBannerTopWorldPos(const engine::Camera* camera) const {
    engine::GameObject* panel = ObjPanel.Get();
    if (!panel || !camera) return {};
    auto* view = panel->GetComponent<UIGamePanel>();
    if (!view || !view->BannerTopAnchor) return {};
    engine::RectTransform* anchor = view->BannerTopAnchor.Get();
    // The anchor lives on a camera-space canvas: through its camera to the screen, then into the stage.
    const engine::Canvas* canvas = anchor->gameObject()->GetComponentInParent<engine::Canvas>(true);
    const engine::Camera* uiCamera = canvas && canvas->rootCanvas() ? canvas->rootCanvas()->worldCamera() : nullptr;
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(uiCamera, anchor->position());
    engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return world;
}
