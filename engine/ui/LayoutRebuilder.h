#pragma once
// Marking layouts for rebuild and rebuilding them (see LayoutInterfaces.h for the passes).
//
// MarkLayoutForRebuild(rect) walks up from rect while the parent carries an enabled layout group
// and queues the topmost such object (or rect itself when it carries a layout controller); the
// canvas update rebuilds every queued root once per frame, parents before children. Marks made
// while a rebuild runs are dropped: the running rebuild already works top-down over the tree.

#include "engine/ui/RectTransform.h"

namespace engine {

class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform* rect);
    /// Runs the four layout passes on the tree below `layoutRoot` now.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    /// Rebuilds every queued root (the canvas update calls this).
    static void RebuildMarked();
    static bool IsRebuildingLayout();
};

/// Sizes that layout elements report, combined over the elements of one object.
namespace LayoutUtility {
/// axis 0 = width, 1 = height.
float GetMinSize(const RectTransform* rect, int axis);
float GetPreferredSize(const RectTransform* rect, int axis);
float GetFlexibleSize(const RectTransform* rect, int axis);
inline float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
inline float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
inline float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
inline float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
inline float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
inline float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }
/// Min, preferred (at least min) and flexible size along an axis in one pass.
void GetSizes(const RectTransform* rect, int axis, float& min, float& preferred, float& flexible);
/// True when an enabled layout ignorer on the object asks to be left out.
bool IgnoresLayout(const RectTransform* rect);
}  // namespace LayoutUtility

}  // namespace engine
