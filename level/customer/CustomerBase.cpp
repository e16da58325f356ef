/*
 * Moves a role along a straight line by elapsed time: FindPath fixes both ends and the duration,
 * and Walking then places the avatar at the share of the line that the time has reached.
 */
#include "level/customer/CustomerBase.h"

#include <algorithm>
#include <cmath>

#include "level/LevelManager.h"
#include "level/customer/RoleRender.h"

void CustomerBase::Pause() {
    if (RoleRender* render = RoleRenderAgent.Get()) render->Pause();
}

void CustomerBase::Resume() {
    if (RoleRender* render = RoleRenderAgent.Get()) render->Resume();
}

bool CustomerBase::FindPath(const engine::Vector3& endPoint) {
    mWalkBeginPos = Pos();
    mWalkEndPos = endPoint;
    const float dx = mWalkEndPos.x - mWalkBeginPos.x;
    const float dy = mWalkEndPos.y - mWalkBeginPos.y;
    LevelManager* level = LevelManager::Instance();
    const float tileWidth = level ? level->GetTileSize().x : 0.0f;
    // Only x and y count. A length of 6 at speed 2 on tiles 1.5 wide takes 6 / (2 * 1.5) = 2
    // seconds.
    const float length = std::sqrt(dx * dx + dy * dy);
    // A walk of no length arrives at once, whatever the speed; a speed of 0 never arrives.
    mWalkDuration = length > 0.0f ? length / (Speed() * tileWidth) : 0.0f;
    return true;
}

bool CustomerBase::Walking(float deltaTime) {
    WalkingTime += deltaTime;
    if (mWalkDuration <= WalkingTime) {
        // Placed on the exact end, so a long last step cannot overshoot it.
        WalkTo(mWalkEndPos);
        WalkingTime = 0.0f;
        return true;
    }
    if (mWalkDuration > 0.0f) {
        const float t = std::clamp(WalkingTime / mWalkDuration, 0.0f, 1.0f);
        WalkTo(mWalkBeginPos + (mWalkEndPos - mWalkBeginPos) * t);
    }
    return false;
}
