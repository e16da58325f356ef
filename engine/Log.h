#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Severity of one log line.
enum class LogLevel { Info, Warning, Error };

/// One line as written: its level and its exact text.
struct LogLine {
    LogLevel level;
    std::string text;
};

/// The game's log: stderr ("[info] text"), an optional file, and any live LogCapture.
/// Texts are passed through byte for byte (UTF-8 included). File lines start with the local time
/// ("2026-12-29 08:41:02.123 [info] text") and are written through at once, so a killed process
/// keeps every line it logged.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);
    /// Also write every line to this file (kettlemoor.log in the data folder); empty path closes it.
    /// An existing file is kept as path + ".1" (the previous run's log; an older ".1" goes), so the
    /// log holds one run and never grows for ever.
    static void SetFile(const std::filesystem::path& path);
    /// Lines to stderr on/off (tests may silence; default on).
    static void SetEcho(bool on);
};

/// Collects every line written while it lives (nested captures each see all lines). For tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const;
    /// True if a line of this level has exactly this full text.
    bool Contains(LogLevel level, std::string_view exactText) const;
    /// True if a line of this level contains this part anywhere in its text.
    bool ContainsSubstring(LogLevel level, std::string_view part) const;
    size_t Count(LogLevel level) const;
    void Clear();

private:
    friend class Log;
    std::vector<LogLine> lines_;
};

}  // namespace engine
