/*
 * Turns the command line into an Options value, or into one error text for the first problem
 * found. The loop reads the arguments from left to right; options with a value take the next
 * argument as well, and those not known here are offered to the desktop host. Rules that involve
 * two options are checked after the loop, so their order on the command line does not matter. A
 * repeated --frames or --size keeps the last value.
 */
#include "desktop/Options.h"

#include <charconv>

namespace desktop {

namespace {
// Accepts only text that is a number to its very end: "12x" stops at x and fails, as do empty text
// and values beyond int. A minus sign is read, so callers check the range themselves. out may
// already be changed on failure, but callers then drop the whole result.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

const char* UsageText() {
    return "Usage: kettlemoor [options]\n"
           "  --help              show this help and exit\n"
           "  --version           print the version and exit\n"
           "  --headless          run without a window (nothing is drawn)\n"
           "  --frames N          run N frames and exit\n"
           "  --data-dir DIR      keep saves and the log in DIR\n"
           "                      (default $XDG_DATA_HOME/kettlemoor or ~/.local/share/kettlemoor)\n"
           "  --assets DIR        read the game's resources from DIR\n"
           "  --size WxH          window size in pixels (default 540x960, at most 4096x4096)\n"
           "  --screenshot FILE   save the last frame as a PNG (with --frames; needs a window)\n"
           "  --debug             debug mode\n"
           "  --scene NAME        start the tool scene NAME instead of the game (needs --debug)\n"
           "  --ads=fill|nofill   whether the simulated advertisements load (default fill)\n"
           "  --reward=grant|skip whether a watched advertisement grants its reward (default grant)\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i, captured by reference, on to the value so that the loop does not read it as an
        // option; the pointer refers into args and nothing is copied.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--version")
            o.version = true;
        else if (a == "--headless")
            o.headless = true;
        else if (a == "--debug")
            o.debug = true;
        else if (a == "--frames") {
            const std::string* v = value("a number of frames");
            if (!v) return std::nullopt;
            // A typed negative is refused, so -1 (run until quit) can come only from leaving the
            // option out.
            if (!ParseInt(*v, o.frames) || o.frames < 0) {
                error = "--frames needs a whole number of frames, got \"" + *v + "\"";
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (a == "--assets") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            o.assetsDir = *v;
        } else if (a == "--scene") {
            const std::string* v = value("a scene name");
            if (!v) return std::nullopt;
            // An option where the name should be means the name was left out.
            if (v->empty() || v->front() == '-') {
                // The empty name is tested first, as front() needs at least one character.
                error = "--scene needs a scene name";
                return std::nullopt;
            }
            o.scene = *v;
        } else if (a == "--screenshot") {
            const std::string* v = value("a file name");
            if (!v) return std::nullopt;
            o.screenshot = *v;
        } else if (a == "--size") {
            const std::string* v = value("WIDTHxHEIGHT");
            if (!v) return std::nullopt;
            size_t x = v->find('x');
            // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because
            // its second part is not a whole number.
            if (x == std::string::npos || !ParseInt(v->substr(0, x), o.width) ||
                !ParseInt(v->substr(x + 1), o.height) || o.width <= 0 || o.height <= 0) {
                error = "--size needs WIDTHxHEIGHT, got \"" + *v + "\"";
                return std::nullopt;
            }
            // A bigger window is gigabytes of backbuffer, not a phone screen.
            if (o.width > kMaxWindowSide || o.height > kMaxWindowSide) {
                error = "--size is at most " + std::to_string(kMaxWindowSide) + "x" + std::to_string(kMaxWindowSide) +
                        ", got \"" + *v + "\"";
                return std::nullopt;
            }
        } else if (engine::DesktopHost::ParseOption(a, o.host, error)) {
            // True means only that the host knows the option; a refused value shows as text in
            // error.
            if (!error.empty()) return std::nullopt;
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    // The tool scenes are for developers: a player's start never reaches them.
    if (!o.scene.empty() && !o.debug) {
        error = "--scene needs --debug";
        return std::nullopt;
    }
    if (o.headless && !o.screenshot.empty()) {
        error = "--screenshot needs a window: nothing is drawn with --headless";
        return std::nullopt;
    }
    return o;
}

}  // namespace desktop
