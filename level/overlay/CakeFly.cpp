/*
 * Flies a pooled cake along a tween, runs the registered callback on landing and recycles the item
 * after a short wait; with the default times that is at 0.3 s and 0.4 s from the start.
 */
#include "level/overlay/CakeFly.h"

#include "app/resources/ResourcesManager.h"
#include "engine/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/twod/Renderer.h"

KM_REGISTER_COMPONENT(CakeFly, MonoBase, SortingGroupAgent)

void CakeFly::StartFly(const engine::Vector3& fromPos, const engine::Vector3& toPos) {
    transform()->SetPosition(fromPos);
    engine::Ref<CakeFly> self = this;
    engine::Tween::Move(transform(), toPos, mDuration).SetEase(engine::Ease::Linear).SetTarget(this).OnComplete([self] {
        if (!self) return;
        // Emptied before the call, so a callback registered from inside it is kept.
        Action callback = std::move(self->mFlyEndCallback);
        self->mFlyEndCallback = nullptr;
        if (callback) callback();
        // The callback may have destroyed the cake.
        if (!self) return;
        // Back to the pool a moment after landing (if it still exists then).
        engine::Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, self->mDelayTime)
            .SetTarget(self.Get())
            .OnComplete([self] {
                if (self) ResourcesManager::Instance()->RecycleUIItem(ItemName, self->gameObject());
            });
    });
}
