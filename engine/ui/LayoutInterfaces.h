#pragma once
// Roles a UI behaviour takes in the automatic layout. Only UIBehaviour subclasses take part (the
// layout caches hold them by their UIBehaviour base).
//
// A rebuild of a layout root runs four passes over its tree:
//   1 CalculateLayoutInputHorizontal  bottom-up (children first), on every layout element
//   2 SetLayoutHorizontal             top-down, self controllers (size fitters) before the others
//   3 CalculateLayoutInputVertical    bottom-up
//   4 SetLayoutVertical               top-down
// Pass 1 and 3 descend only below objects that carry a layout group; pass 2 and 4 only below
// objects that carry a layout controller. Inactive objects and disabled behaviours take no part.

namespace engine {

/// Something that reports sizes to its parent's layout group. Negative values mean "no opinion".
struct ILayoutElement {
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    /// Among several elements on one object, the highest priority with an opinion wins.
    virtual int layoutPriority() const = 0;
};

/// Something that sets rectangles during a rebuild.
struct ILayoutController {
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// Sets its children's rectangles.
struct ILayoutGroup : ILayoutController {};

/// Sets its own rectangle (runs before the object's other controllers).
struct ILayoutSelfController : ILayoutController {};

/// Asks its parent's layout group to leave it alone.
struct ILayoutIgnorer {
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
