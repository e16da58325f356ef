#pragma once

#include "engine/Math.h"

namespace Utils {

/// How far outside the stage's edges customers appear and disappear.
inline constexpr int CUSTOMER_WIDTH = 90;

/// The off-stage point on the side of pos (right for x > 0, else left) where a customer is born or leaves.
engine::Vector3 FixScreenEdge(const engine::Vector3& pos);

}  // namespace Utils
