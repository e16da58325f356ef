#pragma once

#include <array>
// What one frame draws, in drawing order.
//
// The walk goes through the loaded scenes (load order, the persistent scene last), each root and its
// children depth-first, skipping inactive objects and disabled renderers; the visit index is the
// "hierarchy order". Items then sort by
//   1 the depth of the camera that draws them (overlay canvases after every camera),
//   2 their unit: a SortingGroup's layer and order, else the item's own (layer index, order),
//     then the unit's hierarchy order,
//   3 inside a unit: layer index, order, hierarchy order.
// World items (sprite renderers, skeletons) are drawn by the main camera (else the first camera).
// A sorting canvas (a root canvas, or a nested one that overrides sorting) is one item at its layer and
// order, drawn by its event camera (none for overlay canvases); its graphics draw in its own order.

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Camera;
class Component;

enum class DrawKind { Sprite, Skeleton, Canvas };

/// Where an item or a sorting group sorts among its siblings: layer, then order, then hierarchy order.
struct SortKey {
    int layer = 0, order = 0;
    uint32_t seq = 0;
};

struct DrawItem {
    /// Sorting groups nest: an item sorts inside each group around it, outermost first. Deeper groups
    /// than this sort as plain members of the deepest one kept.
    static constexpr int kMaxGroupDepth = 6;

    DrawKind kind = DrawKind::Sprite;
    Component* component = nullptr;
    /// The camera that projects it; null for screen-space (overlay) items.
    Camera* camera = nullptr;
    float cameraDepth = 0;
    std::array<SortKey, kMaxGroupDepth> groups{};
    int groupDepth = 0;
    int layer = 0, order = 0;
    uint32_t seq = 0;
};

class DrawList {
public:
    /// Collects and sorts this frame's items. `viewCamera` receives the camera of world items (may be null).
    static void Collect(std::vector<DrawItem>& out, Camera** viewCamera = nullptr);
    /// The camera world items are drawn with: Camera::main(), else the first camera by depth.
    static Camera* ViewCamera();
};

}  // namespace engine
