/*
 * Converts between the engine clock, tick counts, calendar fields and ISO text. Now and UtcNow
 * share one conversion to ticks and differ in clock reading and kind; the year, month and day
 * getters and ToIsoString all go through CivilFromTicks. ParseIso accepts the forms ToIsoString
 * writes for four-digit years, and answers nullopt for text that does not fit. Local text uses the
 * device's offset at the moment of the call, since a value keeps only its ticks and kind.
 */
#include "data/save/DateTime.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/Time.h"

namespace {

constexpr int64_t UnixEpochTicks = DateTime(1970, 1, 1).Ticks();

int64_t TicksOf(engine::Clock::TimePoint at) {
    using Tick = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    // A tick is a ten-millionth of a second, so one second after the Unix epoch adds 10,000,000.
    return UnixEpochTicks + std::chrono::duration_cast<Tick>(at.time_since_epoch()).count();
}

int64_t LocalOffsetTicks() { return engine::Clock::UtcOffset().count() * TimeSpan::TicksPerMinute; }

/// Reads exactly count digits at text[pos]; false when they are not all digits.
bool Digits(std::string_view text, size_t pos, size_t count, int& value) {
    // Tested before the loop, so no character past the end is read. A failed call can leave value
    // partly filled; use it only after true.
    if (pos + count > text.size()) return false;
    value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// The month indexes the table and must be 1 to 12. Century years are leap only when divisible by
// 400: 2000 has 29 February days, 1900 has 28.
int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

DateTime DateTime::Now() { return DateTime(TicksOf(engine::Clock::LocalNow()), DateTimeKind::Local); }

DateTime DateTime::UtcNow() { return DateTime(TicksOf(engine::Clock::UtcNow()), DateTimeKind::Utc); }

void DateTime::CivilFromTicks(int& year, int& month, int& day) const {
    // Hinnant's civil_from_days, shifted to count from 1970-01-01.
    int64_t z = (mTicks - Mod(mTicks, TimeSpan::TicksPerDay)) / TimeSpan::TicksPerDay - 719162 + 719468;
    // Day 0 is 1 March of year 0 and 146097 days make 400 years. The shift for negative days makes
    // the division round down instead of toward zero.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March, which puts the leap day at the end of the year. For 1970-01-01, doy
    // is 306 and mp is 10, giving month 1 and day 1.
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the March-based year before, hence the added 1: 369 + 4 * 400
    // + 1 is 1970.
    year = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromTicks(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    CivilFromTicks(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    CivilFromTicks(y, m, d);
    return d;
}

std::string DateTime::ToIsoString() const {
    int y, mo, d;
    CivilFromTicks(y, mo, d);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", y, mo, d, Hour(), Minute(), Second());
    std::string text = buffer;
    // A whole second gets no fraction. Otherwise seven digits are written and trailing zeros cut:
    // 5,000,000 ticks give ".5". A nonzero digit is certain, so the cutting stops before the dot.
    if (const int64_t fraction = Mod(mTicks, TimeSpan::TicksPerSecond); fraction != 0) {
        std::snprintf(buffer, sizeof buffer, ".%07lld", static_cast<long long>(fraction));
        std::string digits = buffer;
        while (digits.back() == '0') digits.pop_back();
        text += digits;
    }
    switch (mKind) {
        case DateTimeKind::Unspecified:
            break;
        case DateTimeKind::Utc:
            text += 'Z';
            break;
        case DateTimeKind::Local: {
            const int64_t minutes = LocalOffsetTicks() / TimeSpan::TicksPerMinute;
            // The sign is written apart from the digits, so -210 minutes becomes "-03:30" and not
            // a minus in both parts.
            const int64_t magnitude = std::llabs(minutes);
            std::snprintf(buffer, sizeof buffer, "%c%02lld:%02lld", minutes < 0 ? '-' : '+',
                          static_cast<long long>(magnitude / 60), static_cast<long long>(magnitude % 60));
            text += buffer;
            break;
        }
    }
    return text;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    int year, month, day, hour, minute, second;
    // The length test precedes the first direct index, which keeps the separator checks in range.
    if (!Digits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' || !Digits(text, 5, 2, month) ||
        text[7] != '-' || !Digits(text, 8, 2, day) || text[10] != 'T' || !Digits(text, 11, 2, hour) ||
        text[13] != ':' || !Digits(text, 14, 2, minute) || text[16] != ':' || !Digits(text, 17, 2, second)) {
        return std::nullopt;
    }
    // The month is checked before DaysInMonth uses it as an index. A seconds value of 60 is
    // refused.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 59) {
        return std::nullopt;
    }
    int64_t ticks = DateTime(year, month, day, hour, minute, second).Ticks();
    size_t pos = 19;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int64_t fraction = 0;
        size_t count = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // Digits after the seventh are read but dropped, as they are finer than a tick;
            // shorter fractions are padded below, so ".5" becomes 5,000,000.
            if (count < 7) fraction = fraction * 10 + (text[pos] - '0');
            ++count;
            ++pos;
        }
        if (count == 0) return std::nullopt;
        for (size_t i = count; i < 7; ++i) fraction *= 10;
        ticks += fraction;
    }
    if (pos == text.size()) return DateTime(ticks, DateTimeKind::Unspecified);
    if (text[pos] == 'Z' && pos + 1 == text.size()) return DateTime(ticks, DateTimeKind::Utc);
    if ((text[pos] == '+' || text[pos] == '-') && pos + 6 == text.size() && text[pos + 3] == ':') {
        int offsetHours, offsetMinutes;
        if (!Digits(text, pos + 1, 2, offsetHours) || !Digits(text, pos + 4, 2, offsetMinutes) || offsetMinutes > 59) {
            return std::nullopt;
        }
        // With "12:00:00+02:00" on a device one hour ahead of UTC, taking off two hours gives
        // 10:00 UTC and adding one gives 11:00 local.
        int64_t offset = offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute;
        if (text[pos] == '-') offset = -offset;
        // Seen from this device: the same instant in its own local time.
        return DateTime(ticks - offset + LocalOffsetTicks(), DateTimeKind::Local);
    }
    return std::nullopt;
}
