#pragma once

#include "app/ui/UIRootType.h"

namespace Utils {

/// Fits the canvas scaler of that UI root to the screen's shape: match width (0) when the screen is
/// wider than 9:16 (width / height > 0.5625), else match height (1). Nothing without a scaler.
void MatchResolution(UIRootType rootType);

}  // namespace Utils
