#pragma once

/// How a level ended, as analytics reports it.
enum class LevelResultType : int { Fail = 0, Win = 1 };
