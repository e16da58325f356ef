/*
 * Holds what the fuzz targets share within one process: a registry sorted by name, an engine, a
 * scratch folder and a flag. Each is a function-local static made on first use, so targets can
 * register from static initialisers whatever the order of translation units. A pointer from
 * FindTarget holds only until the next Register, which may move the entries.
 */
#include "tests/fuzz/FuzzEntries.h"

#include <unistd.h>

#include <algorithm>
#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace fuzz {
namespace {

std::vector<Target>& Registry() {
    static std::vector<Target> targets;
    return targets;
}

}  // namespace

bool Register(std::string name, Entry run) {
    Registry().push_back({std::move(name), run});
    std::sort(Registry().begin(), Registry().end(), [](const Target& a, const Target& b) { return a.name < b.name; });
    return true;
}

std::vector<Target> Targets() { return Registry(); }

const Target* FindTarget(std::string_view name) {
    for (const Target& target : Registry())
        if (name == target.name) return &target;
    return nullptr;
}

engine::Engine& World() {
    static engine::Engine* engine = [] {
        engine::Log::SetEcho(false);
        // Held by pointer and never deleted, so no engine destructor runs at process exit.
        return new engine::Engine();
    }();
    return *engine;
}

const std::filesystem::path& Scratch() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("km-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

bool& PackagedTablesLoaded() {
    static bool loaded = false;
    return loaded;
}

}  // namespace fuzz
