#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The player's data folder (preferences, log file): overrideDir if non-empty, else
/// $XDG_DATA_HOME/kettlemoor, else $HOME/.local/share/kettlemoor. Creates it if missing.
/// Returns an empty path, with an error line, when no folder can be found or created.
std::filesystem::path ResolveDataFolder(const std::string& overrideDir);

/// One running game per data folder: an exclusive lock (flock) on "kettlemoor.lock" inside it,
/// held for the object's life. The kernel lets it go when the process ends, however it ends.
class DataFolderLock {
public:
    enum class State {
        Held,      ///< this process has the folder
        InUse,     ///< another process holds it
        Unlocked,  ///< no lock file can be made (a folder that cannot be written); nobody can save there
    };

    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }
    /// The process id the holder wrote into the lock file (InUse), or 0 when unknown.
    long holderPid() const { return holderPid_; }
    /// Why the lock file could not be made (Unlocked).
    const std::string& error() const { return error_; }

    static constexpr const char* FileName = "kettlemoor.lock";

private:
    int fd_ = -1;
    State state_ = State::Unlocked;
    long holderPid_ = 0;
    std::string error_;
};

}  // namespace engine
