#pragma once
// Calendar times as the save texts hold them: 100-nanosecond ticks since 0001-01-01 plus a kind
// (no zone, universal, local). Saves written by earlier versions of the game store these as
// ISO 8601 texts, so the text form below is fixed: "2024-03-05T07:08:09", a fraction only when
// it is not zero, then nothing, "Z" or the local offset ("+03:00") by kind.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

/// A length of time in 100-nanosecond ticks.
class TimeSpan {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : mTicks(ticks) {}

    static constexpr TimeSpan FromDays(int64_t days) { return TimeSpan(days * TicksPerDay); }
    static constexpr TimeSpan FromHours(int64_t hours) { return TimeSpan(hours * TicksPerHour); }
    static constexpr TimeSpan FromMinutes(int64_t minutes) { return TimeSpan(minutes * TicksPerMinute); }
    static constexpr TimeSpan FromSeconds(int64_t seconds) { return TimeSpan(seconds * TicksPerSecond); }

    constexpr int64_t Ticks() const { return mTicks; }
    /// Whole days, truncated toward zero (-1.5 days gives -1).
    constexpr int Days() const { return static_cast<int>(mTicks / TicksPerDay); }
    constexpr double TotalSeconds() const { return static_cast<double>(mTicks) / TicksPerSecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(mTicks + other.mTicks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(mTicks - other.mTicks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-mTicks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t mTicks = 0;
};

/// Whether a time is without zone, universal or local.
enum class DateTimeKind : int { Unspecified = 0, Utc = 1, Local = 2 };

/// A calendar time. Comparison and subtraction look at the ticks only, not at the kind.
class DateTime {
public:
    /// 0001-01-01T00:00:00, no zone.
    constexpr DateTime() = default;
    constexpr DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                       DateTimeKind kind = DateTimeKind::Unspecified)
        : mTicks(DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                 minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond),
          mKind(kind) {}
    constexpr DateTime(int64_t ticks, DateTimeKind kind) : mTicks(ticks), mKind(kind) {}

    /// The local wall-clock time from the engine's clock.
    static DateTime Now();
    /// The universal time from the engine's clock.
    static DateTime UtcNow();

    constexpr int64_t Ticks() const { return mTicks; }
    constexpr DateTimeKind Kind() const { return mKind; }
    /// Midnight of the same day, same kind.
    constexpr DateTime Date() const { return DateTime(mTicks - Mod(mTicks, TimeSpan::TicksPerDay), mKind); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(Mod(mTicks, TimeSpan::TicksPerDay) / TimeSpan::TicksPerHour); }
    int Minute() const { return static_cast<int>(Mod(mTicks, TimeSpan::TicksPerHour) / TimeSpan::TicksPerMinute); }
    int Second() const { return static_cast<int>(Mod(mTicks, TimeSpan::TicksPerMinute) / TimeSpan::TicksPerSecond); }

    constexpr DateTime Add(TimeSpan span) const { return DateTime(mTicks + span.Ticks(), mKind); }
    constexpr DateTime AddDays(int64_t days) const { return Add(TimeSpan::FromDays(days)); }
    constexpr DateTime operator+(TimeSpan span) const { return Add(span); }
    constexpr TimeSpan operator-(const DateTime& other) const { return TimeSpan(mTicks - other.mTicks); }

    constexpr bool operator==(const DateTime& other) const { return mTicks == other.mTicks; }
    constexpr auto operator<=>(const DateTime& other) const { return mTicks <=> other.mTicks; }

    /// The save-text form (see the top of this file); local times carry the engine clock's offset.
    std::string ToIsoString() const;
    /// Reads the save-text form; a time with an offset becomes a local time, "Z" a universal one.
    static std::optional<DateTime> ParseIso(std::string_view text);

private:
    static constexpr int64_t Mod(int64_t a, int64_t b) { return ((a % b) + b) % b; }
    /// Days from 0001-01-01 to the date (proleptic Gregorian calendar).
    static constexpr int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
        y -= m <= 2 ? 1 : 0;
        const int64_t era = (y >= 0 ? y : y - 399) / 400;
        const int64_t yoe = y - era * 400;
        const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + doe - 719468 + 719162;  // 719162 days from 0001-01-01 to 1970-01-01
    }
    void CivilFromTicks(int& year, int& month, int& day) const;

    int64_t mTicks = 0;
    DateTimeKind mKind = DateTimeKind::Unspecified;
};

/// Dates are stored as their ISO text.
template <>
struct engine::Json::Adapter<DateTime> {
    template <class J>
    static bool Read(const J& json, DateTime& out, Detail::ReadContext& context) {
        if (!json.is_string()) return context.Expected("date text", json);
        const auto parsed = DateTime::ParseIso(json.template get_ref<const typename J::string_t&>());
        if (!parsed) return context.Fail("\"" + json.template get<std::string>() + "\" is not a date");
        out = *parsed;
        return true;
    }
    static nlohmann::ordered_json Write(const DateTime& value) { return value.ToIsoString(); }
};
