#pragma once

namespace EFramework {

/// One item's size in a recycling grid's size table.
struct GridRect {
    float Height = 0;
    float Width = 0;

    GridRect() = default;
    /// Height first.
    GridRect(float height, float width) : Height(height), Width(width) {}
};

}  // namespace EFramework
