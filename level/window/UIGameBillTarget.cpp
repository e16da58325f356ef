/*
 * Gives the world position of the game panel's goal item, or the zero vector when panel, view or
 * item is missing.
 */
#include "app/view/UIGamePanel.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "level/window/UIGame.h"

engine::Vector3 UIGame::GetBillToPos() const {
    engine::GameObject* panel = ObjPanel.Get();
    auto* view = panel ? panel->GetComponent<UIGamePanel>() : nullptr;
    engine::Component* goal = view ? view->GoalModeItem.component() : nullptr;
    return goal ? goal->transform()->position() : engine::Vector3{};
}
