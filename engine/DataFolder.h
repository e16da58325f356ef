#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The player's data folder (preferences, log file): overrideDir if non-empty, else
/// $XDG_DATA_HOME/kettlemoor, else $HOME/.local/share/kettlemoor. Creates it if missing.
/// Returns an empty path, with an error line, when no folder can be found or created.
std::filesystem::path ResolveDataFolder(const std::string& overrideDir);

}  // namespace engine
