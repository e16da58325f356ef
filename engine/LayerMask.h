#pragma once
// Named object layers. The first eight are the engine's own; UI elements sit on "UI".

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    /// The layer of that name, -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    /// The name of the layer, "" for an unnamed one.
    static std::string LayerToName(int layer);
    /// A mask of the named layers (unknown names add nothing).
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
