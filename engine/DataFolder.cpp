/*
 * Finds or creates the player's data folder and keeps a second game out of it with an exclusive
 * lock on a file inside. The lock lives as long as the open descriptor, so the constructor keeps
 * that open only when it got the lock. The file also carries the holder's process id for the
 * losing side to report.
 */
#include "engine/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/Log.h"

namespace engine {

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

std::filesystem::path DefaultFolder() {
    // Relative XDG paths are meant to be ignored, so a stray value cannot scatter data around the cwd.
    const std::filesystem::path xdg = Env("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.is_absolute()) return xdg / "kettlemoor";
    const std::string home = Env("HOME");
    if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / "kettlemoor";
    return {};
}

}  // namespace

std::filesystem::path ResolveDataFolder(const std::string& overrideDir) {
    const std::filesystem::path folder = overrideDir.empty() ? DefaultFolder() : std::filesystem::path(overrideDir);
    if (folder.empty()) {
        Log::Error("Data folder: neither XDG_DATA_HOME nor HOME is set; use --data-dir");
        return {};
    }
    std::error_code ec;
    const auto status = std::filesystem::status(folder, ec);
    // A path that does not exist yet passes this test and is created below.
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
        Log::Error("Data folder: " + folder.string() + " is not a folder (something else is in its place)");
        return {};
    }
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        Log::Error("Data folder: cannot create " + folder.string() + ": " + (ec ? ec.message() : "not a directory"));
        return {};
    }
    return folder;
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FileName;
    // Read-only is enough for flock, so a lock file left in a folder that is now read-only still works.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    const bool writable = fd_ >= 0;
    if (fd_ < 0) fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = std::strerror(errno);
        return;
    }
    // LOCK_NB makes a lock held elsewhere fail at once instead of blocking the start.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        state_ = State::InUse;
        char text[32] = {};
        // Reads at most 31 bytes into a zeroed buffer, so the text stays terminated. "4711\n"
        // gives 4711, and an empty file leaves the id at 0.
        const ssize_t n = ::pread(fd_, text, sizeof text - 1, 0);
        if (n > 0) holderPid_ = std::strtol(text, nullptr, 10);
        ::close(fd_);
        fd_ = -1;
        return;
    }
    state_ = State::Held;
    if (writable) {
        const std::string pid = std::to_string(::getpid()) + "\n";
        // Written only once the lock is held, so a refused game never wipes the holder's id.
        if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, pid.data(), pid.size(), 0) < 0)
            Log::Warning("Data folder: cannot write the process id into " + file.string());
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

}  // namespace engine
