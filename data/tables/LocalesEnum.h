#pragma once

/// The game's locales. The language table picks its columns by it; localisation keeps the
/// current one.
enum class LocalesEnum : int { En = 0, RU = 1 };
