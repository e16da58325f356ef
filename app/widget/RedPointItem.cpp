/*
 * Runs an endless scale pulse while the object is enabled. With the defaults it goes from 1 to
 * 0.85 and back in two seconds.
 */
#include "app/widget/RedPointItem.h"

#include "engine/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace Kettlemoor {

KM_REGISTER_COMPONENT(RedPointItem, engine::MonoBehaviour, ScaleTo, ScaleTime)

void RedPointItem::OnEnable() {
    engine::Transform* own = transform();
    // Clears any earlier pulse so that re-enabling does not stack two.
    engine::Tween::KillByTarget(own);
    own->SetLocalScale({1, 1, 1});
    engine::Tween::Scale(own, ScaleTo, ScaleTime).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

void RedPointItem::OnDisable() {
    // The loop count of -1 never finishes by itself, so it has to be killed here.
    engine::Tween::KillByTarget(transform());
    MonoBase::OnDisable();
}

}  // namespace Kettlemoor
