#pragma once

/// How a level id's point stands against a level point.
enum class CompareLevelEnum : int { Less = -1, Equal = 0, Greater = 1 };
