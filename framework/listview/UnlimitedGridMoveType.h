#pragma once

namespace EFramework {

/// The axis a recycling grid scrolls on.
enum class UnlimitedGridMoveType : int { Error = 0, Horizontal = 1, Vertical = 2 };

}  // namespace EFramework
