#pragma once

namespace EFramework {

/// The kind of cell an item of the infinite grid wants.
enum class GridType : int { None = 0, Simple = 1, Detail = 2 };

}  // namespace EFramework
