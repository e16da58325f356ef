#pragma once
// The checks a start makes around the engine: a data folder it can use and has to itself before
// anything is opened in it, a warning when this run's progress will not be kept, and the exit code
// that tells a failed start or lost progress from a good run.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/DataFolder.h"

namespace engine {
class Engine;
}

namespace desktop {

/// The data folder of this run, held for the run's length.
struct DataFolderClaim {
    std::filesystem::path folder;
    std::unique_ptr<engine::DataFolderLock> lock;
};

/// Resolves the data folder (dataDir, or the default), checks it can be used and locks it against
/// a second running game. Nothing, after an error line saying why, when the game must not start.
std::optional<DataFolderClaim> ClaimDataFolder(const std::string& dataDir);

/// When the preferences store will not keep this run's progress (a read-only save or folder), says
/// so in a plain warning line and a banner over the game.
void WarnIfProgressNotKept(const engine::Engine& engine, const std::filesystem::path& folder);

/// The process exit code after the engine shut down: 1 for a start that could not go on or a run
/// whose progress did not reach the disk, else 0.
int FinishedRunExitCode(const engine::Engine& engine);

}  // namespace desktop
