#pragma once

/// Whether a tile can be walked on; only the stage editor changes it.
enum class TileState : int { Blocked = -1, Normal = 0 };
