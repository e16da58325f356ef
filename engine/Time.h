#pragma once
// Frame time, wall-clock time, random numbers and application settings.
// Nothing reads the real clock except through these, so tests step the game deterministically.

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

namespace engine {

/// Frame time as the engine's frame loop advances it.
class Time {
public:
    static float deltaTime() { return static_cast<float>(delta_); }
    static float unscaledDeltaTime() { return static_cast<float>(unscaledDelta_); }
    /// Scaled game time since start-up.
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    /// Unscaled time since start-up (advanced by the frame loop, not the real clock).
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static float realtimeSinceStartup() { return static_cast<float>(unscaledTime_); }
    static double realtimeAsDouble() { return unscaledTime_; }
    static int frameCount() { return frameCount_; }
    static float timeScale() { return static_cast<float>(timeScale_); }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

private:
    friend class Engine;
    static void Reset();
    static void Advance(double unscaledDt);
    static inline double delta_ = 0, unscaledDelta_ = 0, time_ = 0, unscaledTime_ = 0, timeScale_ = 1;
    static inline int frameCount_ = 0;
};

/// Local and universal wall-clock time; tests install a fixed or stepped source.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    struct Source {
        virtual ~Source() = default;
        virtual TimePoint UtcNow() const = 0;
        /// Offset of local time from UTC at that moment.
        virtual std::chrono::minutes UtcOffset(TimePoint at) const = 0;
    };
    static TimePoint UtcNow();
    /// Local wall-clock time expressed as a time_point shifted by the UTC offset.
    static TimePoint LocalNow();
    static std::chrono::minutes UtcOffset();
    /// Installs a source (nullptr restores the system clock). The caller keeps it alive.
    static void SetSource(const Source* source);
    /// A monotonic clock for measuring durations (never affected by SetSource).
    static double MonotonicSeconds();
};

/// Settable clock for tests: starts at a given UTC instant and offset, moves only when told.
class ManualClock : public Clock::Source {
public:
    using TimePoint = Clock::TimePoint;
    explicit ManualClock(TimePoint start = TimePoint{}, std::chrono::minutes offset = std::chrono::minutes{0})
        : now_(start), offset_(offset) {}
    TimePoint UtcNow() const override { return now_; }
    std::chrono::minutes UtcOffset(TimePoint) const override { return offset_; }
    void Set(TimePoint t) { now_ = t; }
    void Advance(std::chrono::seconds s) { now_ += s; }
    void SetOffset(std::chrono::minutes m) { offset_ = m; }

private:
    TimePoint now_;
    std::chrono::minutes offset_;
};

/// Random numbers from one seedable generator.
class Random {
public:
    /// Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// Float in [0, 1].
    static float value();
    static void InitState(uint32_t seed);
    /// Replaces the generator (nullptr restores the built-in one). Returns an integer in [lo, hi).
    using Source = std::function<int(int lo, int hi)>;
    static void SetSource(Source source);

private:
    static std::mt19937& Generator();
    static Source& CustomSource();
};

/// Application-wide settings the game reads and writes.
class Application {
public:
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static int vSyncCount() { return vSyncCount_; }
    static void SetVSyncCount(int count) { vSyncCount_ = count; }
    static int sleepTimeout() { return sleepTimeout_; }
    static void SetSleepTimeout(int value) { sleepTimeout_ = value; }
    static std::string version() { return KETTLEMOOR_VERSION; }
    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    /// Back to a fresh run: no quit asked, no failed start.
    static void ResetQuit() {
        quitRequested_ = false;
        startFailure_.clear();
    }
    /// The start cannot go on (the game's configuration cannot be read): whoever found it has said
    /// why; the desktop ends such a run with a failure exit code. Empty while the start is sound.
    static void FailStart(std::string reason) { startFailure_ = std::move(reason); }
    static const std::string& startFailure() { return startFailure_; }

    static constexpr int NeverSleep = -1;

private:
    static inline int targetFrameRate_ = -1;
    static inline int vSyncCount_ = 1;
    static inline int sleepTimeout_ = -2;
    static inline bool quitRequested_ = false;
    static inline std::string startFailure_;
};

/// Screen size and density; the desktop sets them from its window, tests set them directly.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    static void SetResolution(int width, int height) {
        width_ = width;
        height_ = height;
    }
    static void SetDpi(float dpi) { dpi_ = dpi; }

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
    static inline float dpi_ = 160;
};

}  // namespace engine
