#pragma once
// Sorting layers by name, in drawing order: "Default", "UI", "TopWindow", then any the content adds.
// Renderers and canvases sort by layer index first, then by their order inside the layer.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    /// Index of the layer in drawing order; an unknown name counts as "Default" (0).
    static int IndexOf(std::string_view name);
    /// True when the layer exists.
    static bool Exists(std::string_view name);
    /// Adds a layer after the existing ones (no effect if it exists); returns its index.
    static int Add(std::string_view name);
    /// Layer names in drawing order.
    static const std::vector<std::string>& Names();
    /// Back to the three built-in layers (tests).
    static void Reset();
};

}  // namespace engine
