#pragma once
// Command-line options of the desktop executable.

#include <optional>
#include <string>
#include <vector>

#include "engine/host/DesktopHost.h"

namespace desktop {

/// The largest window side --size accepts.
inline constexpr int kMaxWindowSide = 4096;

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    int frames = -1;  // -1: run until quit
    std::string dataDir;
    std::string assetsDir;
    std::string screenshot;
    int width = 540;
    int height = 960;
    bool debug = false;
    std::string scene;                // --scene NAME: a tool scene in place of the start scene (debug mode only)
    engine::DesktopHostOptions host;  // --ads=fill|nofill, --reward=grant|skip
};

/// Parses argv; on a bad option returns nothing and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

const char* UsageText();

}  // namespace desktop
