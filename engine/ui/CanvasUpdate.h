#pragma once
// Elements called back around the layout rebuild of the canvas update (scroll views use it to read
// their bounds after the layout settled, without reporting that as a user change).

#include "engine/Object.h"

namespace engine {

class Component;

enum class CanvasUpdate { Prelayout = 0, Layout = 1, PostLayout = 2, PreRender = 3, LatePreRender = 4 };

struct ICanvasElement {
    virtual ~ICanvasElement() = default;
    /// Called with Prelayout before and PostLayout after the layout rebuild it registered for.
    virtual void Rebuild(CanvasUpdate stage) = 0;
    virtual void LayoutComplete() {}
    virtual void GraphicUpdateComplete() {}
};

class CanvasUpdateRegistry {
public:
    /// Registers for the next canvas update (once; `owner` is the component that implements it, so a
    /// destroyed owner is skipped). False while a layout rebuild runs.
    static bool RegisterCanvasElementForLayoutRebuild(Component* owner, ICanvasElement* element);
    static void UnRegisterCanvasElementForRebuild(ICanvasElement* element);
    static bool IsRebuildingLayout();
};

}  // namespace engine
