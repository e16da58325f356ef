#pragma once

/// Which way an avatar walks; only `Left` mirrors it.
enum class WalkDirection : int { Invalid = 0, Left = 1, Right = 2, Up = 3, Down = 4 };
