#include "level/overlay/CakeFly.h"

#include "app/resources/ResourcesManager.h"
#include "engine/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/twod/Renderer.h"

KM_REGISTER_COMPONENT(CakeFly, MonoBase, SortingGroupAgent)

void CakeFly::StartFly(const engine::Vector3& fromPos, const engine::Vector3& toPos) {
    transform()->SetPosition(fromPos);
    (void)toPos;
}
