#pragma once

#include "app/event/ScreenResizeEvent.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "framework/event/IEventHandler.h"
#include "framework/ui/UIMonoBase.h"

/// Pins a UI item over a world transform (placed again when the screen size changes; it does not
/// follow a moving target).
class CanvasItemPosFitter : public UIMonoBase, public IEventHandler<Kettlemoor::ScreenResizeEvent> {
    KM_COMPONENT(CanvasItemPosFitter)

    engine::Ref<engine::Transform> mTarget;
    engine::Vector3 mOffset;

    /// Stores the target and offset and places the item at once.
    void FixPos(engine::Transform* target, const engine::Vector3& offset);
    void OnNotify(Kettlemoor::ScreenResizeEvent& e) override;

protected:
    void OnDestroy() override;

private:
    void Place();
};
