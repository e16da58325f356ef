/*
 * Keeps frame time, wall-clock time and random numbers in process-wide static state. Clock and
 * Random each ask an installed source first and otherwise fall back to the system clock or a
 * generator with a fixed seed, so an unseeded run repeats its sequence. Frame time moves only
 * through Advance.
 */
#include "engine/Time.h"

namespace engine {

void Time::Reset() {
    delta_ = unscaledDelta_ = time_ = unscaledTime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
}

void Time::Advance(double unscaledDt) {
    if (unscaledDt < 0) unscaledDt = 0;
    unscaledDelta_ = unscaledDt;
    // The scale in force now applies to this frame alone: 0.02 s at scale 0.5 adds 0.01 to time_
    // and 0.02 to unscaledTime_.
    delta_ = unscaledDt * timeScale_;
    unscaledTime_ += unscaledDelta_;
    time_ += delta_;
    ++frameCount_;
}

namespace {
const Clock::Source* clockSource = nullptr;

std::chrono::minutes SystemUtcOffset(Clock::TimePoint at) {
    std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&t, &local);
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}
}  // namespace

Clock::TimePoint Clock::UtcNow() { return clockSource ? clockSource->UtcNow() : std::chrono::system_clock::now(); }

std::chrono::minutes Clock::UtcOffset() {
    TimePoint now = UtcNow();
    return clockSource ? clockSource->UtcOffset(now) : SystemUtcOffset(now);
}

Clock::TimePoint Clock::LocalNow() { return UtcNow() + UtcOffset(); }

void Clock::SetSource(const Source* source) { clockSource = source; }

double Clock::MonotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::mt19937& Random::Generator() {
    static std::mt19937 generator(12345u);
    return generator;
}

Random::Source& Random::CustomSource() {
    static Source source;
    return source;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    if (auto& custom = CustomSource()) return custom(minInclusive, maxExclusive);
    // This distribution includes both ends, hence the minus one: Range(0, 3) yields 0, 1 or 2. The
    // empty-range check above also keeps the subtraction from overflowing.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return minInclusive + (maxInclusive - minInclusive) * value();
}

float Random::value() {
    // The source excludes its upper bound, so 1000001 lets 1000000 through and the result can
    // reach exactly 1; 250000 gives 0.25.
    if (auto& custom = CustomSource()) return static_cast<float>(custom(0, 1000001)) / 1000000.0f;
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    return d(Generator());
}

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

void Random::SetSource(Source source) { CustomSource() = std::move(source); }

}  // namespace engine
