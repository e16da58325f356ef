#pragma once

/// The main-menu entries that carry a red dot.
enum class RedPointEnum : int { None = 0, PassCheck = 1, Daily = 2, Task = 3 };
