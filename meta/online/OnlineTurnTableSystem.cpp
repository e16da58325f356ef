/*
 * Keeps two sources of free spins in one counter: the daily allowance, handed out by Init, and the
 * time thresholds, handed out by the ticks. Every spin, free or by advertisement, raises the use
 * count that unlocks the final reward. Init compares the stored day with today and either starts a
 * new day or restores the old one. The setters write each change to the preferences at once, so a
 * restart on the same day continues from there.
 */
#include "meta/online/OnlineTurnTableSystem.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "app/economy/RewardManager.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "meta/widget/RewardPopup.h"

using namespace std::chrono;

OnlineTurnTableSystem::OnlineTurnTableSystem() { Init(); }

OnlineTurnTableSystem::OnlineTurnTableSystem(std::unique_ptr<TurnTableConfig> config)
    : mConfig(std::move(config)), mLoadConfig(false) {
    Init();
}

std::optional<OnlineTurnTableSystem::LocalTime> OnlineTurnTableSystem::ParseEnterTime(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    // The length test comes first, so the fixed positions read here and in the loop below exist.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    // sscanf alone would accept signs or blanks inside a number, such as "+3" for a month, so each
    // digit position is checked beforehand.
    for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u, 11u, 12u, 14u, 15u, 17u, 18u})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    // Exactly six conversions means the seconds were read and no character followed them.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
        return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // Catches dates that are well formed but do not exist, such as 2025-02-30.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return sys_days{date} + hours{h} + minutes{mi} + seconds{s};
}

std::string OnlineTurnTableSystem::FormatEnterTime(LocalTime time) {
    // floor rounds toward the earlier day even before 1970, which keeps the time of day below from
    // being negative.
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<seconds> clock{time - day};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return buffer;
}

void OnlineTurnTableSystem::Init() {
    mCheckActionCallback.Clear();
    if (mLoadConfig) mConfig = TurnTableConfig::Load();
    if (!mConfig) {
        engine::Log::Error("TurnTableConfig not found!!!");
        return;
    }
    mFreeTurnTableCount = 0;
    mTimeIndex = 0;
    // A negative countdown means that no timed spin is coming. IsFreeCountDownSpin relies on this.
    mTimeCountDown = mConfig->TimeList.empty() ? -1.0f : static_cast<float>(mConfig->TimeList[0]);

    const std::string stored = engine::Prefs::GetString(EnterTimeKey, "");
    // With no stored time, or one that cannot be read, this early date makes the comparison below
    // take the new-day branch.
    mEnterTime = LocalTime{};  // 1970-01-01 00:00:00
    if (!stored.empty()) {
        if (std::optional<LocalTime> parsed = ParseEnterTime(stored))
            mEnterTime = *parsed;
        else
            engine::Log::Warning("kettlemoor_entertime 无法读取：\"" + stored + "\"，按 1970-01-01 处理");
    }
    // The stored value and the member have opposite senses: a stored 1 means the allowance is
    // still untouched, while the member is true once a free spin was used. A missing key therefore
    // reads as used.
    mUseMinFreeCount = engine::Prefs::GetInt(UseMinFreeCountKey, 0) != 1;
    _useCount = engine::Prefs::GetInt(UseCountKey, 0);
    _isGetFinalReward = engine::Prefs::GetInt(IsGetFinalRewardKey, 0) == 1;

    const LocalTime now = floor<seconds>(engine::Clock::LocalNow());
    // Calendar days are compared, not elapsed hours: 23:59 to 00:01 is a new day, while 00:01 to
    // 23:59 is not. A clock set back to an earlier day resets nothing.
    if (floor<days>(now) > floor<days>(mEnterTime)) {
        mEnterTime = now;
        engine::Prefs::SetString(EnterTimeKey, FormatEnterTime(now));
        mUseMinFreeCount = false;
        engine::Prefs::SetInt(UseMinFreeCountKey, 1);
        SetIsGetFinalReward(false);
        SetUseCount(0);
        mFreeTurnTableCount = mConfig->MinFreeCount;
    } else if (!mUseMinFreeCount) {
        // Same day and no free spin used so far. The counter itself is not stored, so the
        // allowance is granted again from the configuration.
        mFreeTurnTableCount = mConfig->MinFreeCount;
    }
}

int OnlineTurnTableSystem::RegisterCheckAction(std::function<void(float)> checkCallback) {
    const int token = mCheckActionCallback.Add(std::move(checkCallback));
    mCheckActionCallback.Invoke(mTimeCountDown - mSystemTime);
    return token;
}

void OnlineTurnTableSystem::RemoveCheckAction(int token) { mCheckActionCallback.Remove(token); }

void OnlineTurnTableSystem::CheckOnlineSystem(float time, float) {
    mSystemTime = time;
    if (!mConfig) return;
    const std::vector<int>& list = mConfig->TimeList;
    // At most one threshold is passed per tick, in list order. With {60, 180} the tick at 60 adds
    // a spin and the listeners hear 120; the tick at 180 adds the last one and ends the countdown.
    if (mTimeIndex < static_cast<int>(list.size()) && time >= static_cast<float>(list[mTimeIndex])) {
        ++mFreeTurnTableCount;
        ++mTimeIndex;
        if (mTimeIndex >= static_cast<int>(list.size())) {
            mTimeCountDown = -1;
            mCheckActionCallback.Invoke(-1 - time);
            return;
        }
        mTimeCountDown = static_cast<float>(list[mTimeIndex]);
    }
    mCheckActionCallback.Invoke(mTimeCountDown - time);
}

void OnlineTurnTableSystem::OnDestroy() { mCheckActionCallback.Clear(); }

bool OnlineTurnTableSystem::CanShowTimeCountDown() const {
    return mConfig && !mConfig->TimeList.empty() && mFreeTurnTableCount <= 0;
}

bool OnlineTurnTableSystem::IsFreeCountDownSpin() const {
    return mConfig && !mConfig->TimeList.empty() && mTimeCountDown >= 0;
}

float OnlineTurnTableSystem::TimeLimit() const {
    // With thresholds {60, 180} the limit is 60 at first, 120 after the first threshold and 0
    // after the second.
    if (!mConfig || mConfig->TimeList.empty() || mTimeIndex >= static_cast<int>(mConfig->TimeList.size())) return 0;
    if (mTimeIndex == 0) return static_cast<float>(mConfig->TimeList[0]);
    return static_cast<float>(mConfig->TimeList[mTimeIndex] - mConfig->TimeList[mTimeIndex - 1]);
}

void OnlineTurnTableSystem::UseFreeTurnTableCount() {
    if (mFreeTurnTableCount <= 0) return;
    // The first free spin used, whether from the allowance or a threshold, marks the allowance as
    // used in the preferences, so Init does not grant it again that day.
    if (!mUseMinFreeCount) {
        mUseMinFreeCount = true;
        engine::Prefs::SetInt(UseMinFreeCountKey, 0);
    }
    mFreeTurnTableCount = std::max(mFreeTurnTableCount - 1, 0);
    SetUseCount(_useCount + 1);
}

// Counts toward the final reward but leaves the free spins and the allowance flag alone.
void OnlineTurnTableSystem::UseAdTurnTableCount() { SetUseCount(_useCount + 1); }

bool OnlineTurnTableSystem::GetFinalReward(int markers) {
    if (!mConfig || _isGetFinalReward || _useCount < markers) return false;
    const std::vector<int> ids = RewardPopup::DisplayIds(mConfig->FinalRewardId);
    Kettlemoor::RewardManager::Instance()->GetReward(mConfig->FinalRewardId, 1, "转盘最终奖励");
    RewardPopup::Open(ids, 1);
    // Stored at once, so the reward stays taken after a restart until Init starts a new day.
    SetIsGetFinalReward(true);
    return true;
}

void OnlineTurnTableSystem::SetIsGetFinalReward(bool value) {
    _isGetFinalReward = value;
    engine::Prefs::SetInt(IsGetFinalRewardKey, value ? 1 : 0);
}

void OnlineTurnTableSystem::SetUseCount(int value) {
    _useCount = value;
    engine::Prefs::SetInt(UseCountKey, value);
}
