#pragma once

namespace EFramework {

/// The axis an infinite grid scrolls on.
enum class InfiniteGridMoveType : int { Error = 0, Horizontal = 1, Vertical = 2 };

}  // namespace EFramework
