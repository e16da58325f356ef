#pragma once

#include "app/event/UnlockLevelsEvent.h"
#include "framework/base/MonoBase.h"
#include "framework/event/IEventHandler.h"

/// A spot placed on the map's path. It carries the data bound to it, and while it lies on screen it
/// borrows a pooled item that draws it.
class PointBase : public MonoBase, public IEventHandler<Kettlemoor::UnlockLevelsEvent> {
    KM_COMPONENT(PointBase)
    static constexpr const char* TypeFullName = "PointBase";
    /// The height a point is taken to occupy on the map.
    static constexpr int SIZE_DELTA_Y = 256;

    /// The point's height on the level layer: its local y plus its parent's and grandparent's.
    virtual float LocalOffsetY();
    /// Borrows or gives back the item, as the point lies inside or outside the on-screen band.
    virtual void OnEdgeChanged(float screenEdgeBottom, float screenEdgeTop, float parentOffsetY);
    virtual void Recycle() {}
    virtual void ShowPoint() {}
    void OnNotify(Kettlemoor::UnlockLevelsEvent& msg) override { (void)msg; }

protected:
    /// Parents a borrowed item to this point with a clean local placement.
    void AdoptItem(MonoBase* item);
    void Awake() override;
    void OnDestroy() override;
};
