#pragma once
// The shipped assets mirrored (files linked) into a scratch folder that the resources read from, so a
// benchmark may add stand-in templates or save without touching a shipped file.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/Resources.h"

namespace benchkit {

class ScratchAssets {
public:
    explicit ScratchAssets(const std::string& tag)
        : root_(std::filesystem::temp_directory_path() / ("km-" + tag + "-" + std::to_string(::getpid()))),
          previous_(engine::Resources::Root()) {
        namespace fs = std::filesystem;
        const fs::path shipped = KETTLEMOOR_ASSETS_DIR;
        fs::remove_all(root_);
        for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
            const fs::path target = root_ / fs::relative(entry.path(), shipped);
            if (entry.is_directory())
                fs::create_directories(target);
            else
                fs::create_symlink(entry.path(), target);
        }
        engine::Resources::SetRoot(root_);
        engine::Resources::ClearCache();
    }
    ~ScratchAssets() {
        engine::Resources::SetRoot(previous_);
        engine::Resources::ClearCache();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;

    /// An empty, inactive window template in place of the shipped one (relative path without ".json").
    void StandIn(const std::string& path) const {
        const std::filesystem::path file = root_ / (path + ".json");
        const std::string name = std::filesystem::path(path).filename().string();
        std::filesystem::remove(file);
        std::ofstream(file) << R"({"name": ")" << name
                            << R"(", "active": false, "components": [{"type": "RectTransform"}]})";
    }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
    std::filesystem::path previous_;
};

}  // namespace benchkit
