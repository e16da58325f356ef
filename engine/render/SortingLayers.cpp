/*
 * Keeps one process-wide list of layer names in which a name's position is its drawing order;
 * adding only appends, so an index stays valid until Reset drops the added layers.
 */
#include "engine/render/SortingLayers.h"

namespace engine {

namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default", "UI", "TopWindow"};
    return layers;
}

int Find(std::string_view name) {
    const auto& layers = Layers();
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return static_cast<int>(i);
    return -1;
}
}  // namespace

int SortingLayers::IndexOf(std::string_view name) {
    const int i = Find(name);
    return i < 0 ? 0 : i;
}

bool SortingLayers::Exists(std::string_view name) { return Find(name) >= 0; }

int SortingLayers::Add(std::string_view name) {
    const int i = Find(name);
    if (i >= 0) return i;
    Layers().emplace_back(name);
    // With just the built-in layers present, the first new name gets index 3.
    return static_cast<int>(Layers().size()) - 1;
}

const std::vector<std::string>& SortingLayers::Names() { return Layers(); }

void SortingLayers::Reset() { Layers() = {"Default", "UI", "TopWindow"}; }

}  // namespace engine
