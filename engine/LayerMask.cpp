/*
 * Translates between layer names, indices and bit masks by searching one fixed table, in which a
 * name's position is its layer number.
 */
#include "engine/LayerMask.h"

#include <array>

namespace engine {

namespace {
constexpr std::array<std::string_view, 8> kNames = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "",
                                                    ""};
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= static_cast<int>(kNames.size())) return {};
    return std::string(kNames[static_cast<size_t>(layer)]);
}

// Layer n sets bit n, so {"Default", "UI"} gives 1 | 32 = 33. A repeated name changes nothing, and
// an empty list gives 0.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

}  // namespace engine
