#pragma once

#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace datatest {

/// Points the packaged resources at a fixture folder under tests/data/data for as long as it lives.
class ScopedAssetsRoot {
public:
    explicit ScopedAssetsRoot(const std::string& fixture) : previous_(engine::Resources::Root()) {
        engine::Resources::SetRoot(std::filesystem::path(KETTLEMOOR_TEST_DATA) / fixture);
    }
    ~ScopedAssetsRoot() { engine::Resources::SetRoot(previous_); }
    ScopedAssetsRoot(const ScopedAssetsRoot&) = delete;
    ScopedAssetsRoot& operator=(const ScopedAssetsRoot&) = delete;

private:
    std::filesystem::path previous_;
};

/// Silences the log echo while a test runs; the capture still sees every line.
class QuietLog {
public:
    QuietLog() { engine::Log::SetEcho(false); }
    ~QuietLog() { engine::Log::SetEcho(true); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
};

}  // namespace datatest
