#include "engine/DataFolder.h"

#include <cstdlib>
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
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        Log::Error("Data folder: cannot create " + folder.string() + ": " + (ec ? ec.message() : "not a directory"));
        return {};
    }
    return folder;
}

}  // namespace engine
