/*
 * Sends each message to stderr, to an optional file and to the live captures, under one mutex in a
 * single shared state. The level shortcuts funnel into Write, which does the fan-out, while
 * SetFile and SetEcho change where later lines go. A LogCapture registers its own address when
 * built and withdraws it when destroyed. Only file lines carry a timestamp.
 */
#include "engine/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <system_error>

namespace engine {

namespace {

// The log's one state, a named singleton behind a function so start-up order cannot bite.
struct LogState {
    // Guards the fields below. It is not recursive, so code that holds it must not log.
    std::mutex mutex;
    bool echo = true;
    std::FILE* file = nullptr;
    std::vector<LogCapture*> captures;
    // The date and time to the second, formatted once per second: most lines share it.
    std::time_t stampSecond = -1;
    char stamp[32] = {};
    char stampWithMillis[48] = {};
    std::string line;  // one buffer, so a line costs no allocation

    ~LogState() {
        if (file != nullptr) std::fclose(file);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

std::string_view Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "[info] ";
}

void WriteLine(std::FILE* out, std::string_view prefix, std::string_view text) {
    std::fwrite(prefix.data(), 1, prefix.size(), out);
    std::fwrite(text.data(), 1, text.size(), out);
    std::fputc('\n', out);
}

/// "2026-12-29 08:41:02.123 " for now, in local time.
std::string_view TimeStamp(LogState& state) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t second = system_clock::to_time_t(now);
    // The buffers are shared, so the caller must hold the mutex.
    if (second != state.stampSecond) {
        std::tm local{};
        localtime_r(&second, &local);
        std::strftime(state.stamp, sizeof state.stamp, "%Y-%m-%d %H:%M:%S", &local);
        state.stampSecond = second;
    }
    // The remainder is the part within the second: 5007 ms gives 7, which %03d pads to "007".
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    const int n = std::snprintf(state.stampWithMillis, sizeof state.stampWithMillis, "%s.%03d ", state.stamp,
                                static_cast<int>(millis));
    // The view points into state and is overwritten by the next call, so Write copies it into its
    // line buffer while still locked.
    return {state.stampWithMillis, n > 0 ? static_cast<size_t>(n) : 0};
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    const std::string_view prefix = Prefix(level);
    if (state.echo) WriteLine(stderr, prefix, text);
    if (state.file != nullptr) {
        // One write per line, straight through: whatever comes next (a crash, kill -9) keeps it.
        state.line.assign(TimeStamp(state));
        state.line.append(prefix);
        state.line.append(text);
        state.line.push_back('\n');
        std::fwrite(state.line.data(), 1, state.line.size(), state.file);
        std::fflush(state.file);
    }
    // Captures get the bare text, without prefix or time, even when echo is off and no file is
    // open.
    for (LogCapture* capture : state.captures) capture->lines_.push_back({level, std::string(text)});
}

void Log::SetFile(const std::filesystem::path& path) {
    LogState& state = State();
    std::unique_lock lock(state.mutex);
    // Closing comes before the existence check, so setting the same path again moves the file just
    // written to ".1".
    if (state.file != nullptr) {
        std::fclose(state.file);
        state.file = nullptr;
    }
    if (path.empty()) return;
    // With an error_code these calls report failure instead of throwing; a failed existence check
    // skips the rename.
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        std::filesystem::path previous = path;
        previous += ".1";
        std::filesystem::rename(path, previous, ec);
    }
    // Appending still, in case the old log could not be moved: nothing of it is lost.
    state.file = std::fopen(path.c_str(), "ab");
    if (state.file == nullptr) {
        // Error takes the same mutex through Write, so calling it with the lock held would
        // deadlock.
        lock.unlock();
        Error("Log: cannot open log file " + path.string());
    }
}

void Log::SetEcho(bool on) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = on;
}

LogCapture::LogCapture() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.captures.push_back(this);
}

LogCapture::~LogCapture() {
    LogState& state = State();
    // Taking the lock lets a Write in progress finish with lines_ before that member is destroyed.
    std::lock_guard lock(state.mutex);
    std::erase(state.captures, this);
}

// This is a reference, not a copy: later writes can reallocate the vector and invalidate iterators
// into it.
const std::vector<LogLine>& LogCapture::Lines() const { return lines_; }

bool LogCapture::Contains(LogLevel level, std::string_view exactText) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& line) { return line.level == level && line.text == exactText; });
}

bool LogCapture::ContainsSubstring(LogLevel level, std::string_view part) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(part) != std::string::npos;
    });
}

size_t LogCapture::Count(LogLevel level) const {
    return static_cast<size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) { return line.level == level; }));
}

void LogCapture::Clear() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    lines_.clear();
}

}  // namespace engine
