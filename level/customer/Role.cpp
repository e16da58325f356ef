/*
 * Moves a role's avatar and keeps its draw order in step with its position. WalkTo picks a
 * direction, then places the avatar through SetPos, which takes the order from the stage. Without
 * an avatar these calls do nothing, and Pos gives zero.
 */
#include "level/customer/Role.h"

#include "level/LevelManager.h"
#include "level/customer/RoleRender.h"
#include "level/stage/StageManager.h"

void Role::SetSortingOrder(int value) {
    if (RoleRender* render = RoleRenderAgent.Get()) render->SetSortingOrder(value);
}

engine::Vector3 Role::Pos() const {
    RoleRender* render = RoleRenderAgent.Get();
    return render ? render->transform()->position() : engine::Vector3();
}

void Role::SetPos(const engine::Vector3& position) {
    RoleRender* render = RoleRenderAgent.Get();
    if (!render) return;
    render->transform()->SetPosition(position);
    const StageManager* stage = StageManager::Current();
    SetSortingOrder(stage ? stage->GetOrderByWorldPos(position) : 0);
}

void Role::WalkTo(const engine::Vector3& pos) {
    RoleRender* render = RoleRenderAgent.Get();
    if (!render) return;
    const engine::Vector3 cur = Pos();
    // Chosen before SetPos moves the avatar. Horizontal movement wins: from (0, 0) to (1, 5) is
    // Right, and an unchanged x and y stays Invalid.
    WalkDirection dir = WalkDirection::Invalid;
    if (pos.x < cur.x)
        dir = WalkDirection::Left;
    else if (pos.x > cur.x)
        dir = WalkDirection::Right;
    else if (pos.y > cur.y)
        dir = WalkDirection::Up;
    else if (pos.y < cur.y)
        dir = WalkDirection::Down;
    render->Walk(dir);
    SetPos(pos);
}
