/*
 * Keeps the player's energy in the save record and lets elapsed time refill it: the record holds
 * an energy value and a reduce time, and RecoverEnergy turns the gap between that time and now
 * into points. Spending below the cap, starting the count-down and its recovery ticks go through
 * RecoverEnergy, so they agree on what is due. The value -1 marks infinite mode, so arithmetic on
 * the energy has to come after a test for it. Init must succeed first; until then Record gives
 * null and nothing is spent or granted.
 */
#include "app/economy/PlayerEnergyManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "app/economy/EconomyTip.h"
#include "app/economy/PropUtils.h"
#include "app/event/ResEnergyChangeEvent.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "engine/Log.h"
#include "framework/event/EventManager.h"
#include "framework/timer/TimerSys.h"

namespace Kettlemoor {

namespace {

// Rounds to the nearest tick instead of whole seconds, so a fraction of a second of progress
// survives being stored as a date and read back.
TimeSpan SecondsSpan(double seconds) {
    return TimeSpan(static_cast<int64_t>(std::llround(seconds * static_cast<double>(TimeSpan::TicksPerSecond))));
}

}  // namespace

// ---------------------------------------------------------------- binding

void PlayerEnergyManager::Init() {
    const GlobalConfig* config = CommonFormManager::GlobalConfigAgent();
    if (!config) {
        engine::Log::Error("没有获取到游戏配置信息");
        return;
    }
    // A task left by an earlier binding would tick against the new record.
    StopRecoverEnergyCountDown();
    // Set only once a configuration is found: Record answers null before this, whatever the save
    // holds.
    mIsBound = true;
    // Copies, not references: a later change through the setters lasts until the next Init.
    // EnergyCost is not copied; CheckEnergy and ReduceEnergy read it from the configuration on
    // each call.
    mMaxEnergy = config->EnergyMax;
    mEnergyRecoveryTime = config->EnergyRecoveryTime;
    mEnergyPrice = config->EnergyPrice;
    EventManager* bus = EventManager::Instance();
    bus->AddListening<RecoveryAllEnergyEvent>(this);
    bus->AddListening<AddEnergyEvent>(this);
    bus->AddListening<RefreshEnergySystemEvent>(this);
}

void PlayerEnergyManager::OnDestroy() {
    EventManager* bus = EventManager::Instance();
    bus->RemoveListening<RecoveryAllEnergyEvent>(this);
    bus->RemoveListening<AddEnergyEvent>(this);
    bus->RemoveListening<RefreshEnergySystemEvent>(this);
}

EnergyLocalData* PlayerEnergyManager::Record() const {
    if (!mIsBound) return nullptr;
    LocalData* localData = DataManager::CurrentLocalData();
    return localData ? localData->EnergyLocalDataAgent() : nullptr;
}

// For callers that cannot go on without the record. Queries and timer ticks use Record instead, so
// an unbound manager does not log an error each time it is asked.
EnergyLocalData* PlayerEnergyManager::RequireRecord() const {
    EnergyLocalData* record = Record();
    if (!record) engine::Log::Error("没有获取到能量数据");
    return record;
}

// ---------------------------------------------------------------- queries

int PlayerEnergyManager::Energy() const {
    const EnergyLocalData* record = Record();
    return record ? record->Energy() : 0;
}

void PlayerEnergyManager::SetEnergy(int value) {
    if (EnergyLocalData* record = RequireRecord()) record->SetEnergy(value);
}

int PlayerEnergyManager::RefillEnergyPrice() const {
    // Tested first because -1 would enter the formula as an amount: with a price of 10 and a cap
    // of 5 it would give 60. Energy 2 gives 30, and energy 7, above the cap, gives -20.
    if (IsInfiniteEnergy()) return -1;
    return mEnergyPrice * (mMaxEnergy - Energy());
}

bool PlayerEnergyManager::CheckEnergy() const {
    if (IsInfiniteEnergy()) return true;
    const GlobalConfig* config = CommonFormManager::GlobalConfigAgent();
    return Energy() >= (config ? config->EnergyCost : 0);
}

// ---------------------------------------------------------------- spending and granting

void PlayerEnergyManager::RecoverEnergy(const DateTime& now) {
    // Takes now from the caller, so that the progress computed here and the reduce time the caller
    // stores afterwards refer to the same instant. With a period of 300 s and 700 s elapsed, two
    // points are granted and 100 s of progress remain.
    EnergyLocalData* record = Record();
    if (!record) return;
    // Set even when no point is due, since ReduceEnergy and the counter read it afterwards. A
    // clock set back makes it negative, which grants nothing while the period is positive.
    mRecoverEnergyTimeCount = (now - record->LastEnergyReduceTime()).TotalSeconds();
    for (;;) {
        const int energy = record->Energy();
        if (energy >= mMaxEnergy || energy == -1) return;
        if (mRecoverEnergyTimeCount < mEnergyRecoveryTime) return;
        mRecoverEnergyTimeCount -= mEnergyRecoveryTime;
        record->SetEnergy(energy + 1);
        if (record->Energy() >= mMaxEnergy) {
            // At the cap the reduce time becomes now, so further periods already elapsed are
            // dropped and cannot be granted again after the next spend.
            record->SetLastReduceTime(now);
            return;
        }
        // The part of a period already elapsed stays counted.
        record->SetLastReduceTime(now + SecondsSpan(-mRecoverEnergyTimeCount));
    }
}

void PlayerEnergyManager::ReduceEnergy() {
    EnergyLocalData* record = RequireRecord();
    if (!record) return;
    const int energy = record->Energy();
    // Playing in infinite mode costs nothing, and no event is raised.
    if (energy == -1) return;
    const GlobalConfig* config = CommonFormManager::GlobalConfigAgent();
    const int cost = config ? config->EnergyCost : 0;
    const DateTime now = DateTime::Now();
    if (energy > mMaxEnergy) {
        // Time spent above the cap keeps counting from the stored reduce time.
        record->SetEnergy(std::max(0, energy - cost));
    } else if (energy == mMaxEnergy) {
        record->SetEnergy(std::max(0, energy - cost));
        // Nothing was recovering at the cap, so the clock starts with this spend. Keeping the old
        // time would count the hours spent at full energy as recovery and give the point straight
        // back.
        record->SetLastReduceTime(now);
    } else if (energy > 0) {
        // Settled before the cost is taken, because recovery stops at the cap. With 4 of 5 energy,
        // a cost of 1 and three periods elapsed, this gives 5 and then 4; spending first would
        // give 3 and then 5.
        RecoverEnergy(now);
        const int caughtUp = record->Energy();
        if (caughtUp == mMaxEnergy) {
            record->SetEnergy(std::max(0, mMaxEnergy - cost));
            record->SetLastReduceTime(now);
        } else {
            record->SetEnergy(caughtUp >= cost ? caughtUp - cost : 0);
            // The count is what RecoverEnergy left over, so the spend does not reset progress
            // toward the next point: 100 s into a period, the stored time is 100 s before now.
            record->SetLastReduceTime(now + SecondsSpan(-mRecoverEnergyTimeCount));
        }
    }
    RaiseEnergyChange();
}

void PlayerEnergyManager::FillEnergy(int energy) {
    EnergyLocalData* record = RequireRecord();
    if (!record) return;
    const int old = record->Energy();
    // Adding to -1 would turn infinite mode into a small number: a grant of 5 would leave 4.
    if (old == -1) return;
    const int filled = old + energy;
    record->SetEnergy(filled);
    // True only when this grant crosses the cap, as 4 + 3 does with a cap of 5; the result stays
    // 7. Recovery has nothing left to do, so its task goes.
    if (old < mMaxEnergy && filled >= mMaxEnergy) {
        if (mTimeTaskID == -1) return;
        StopRecoverEnergyCountDown();
    }
    RaiseEnergyChange();
}

void PlayerEnergyManager::FillAllEnergy() {
    EnergyLocalData* record = RequireRecord();
    if (!record) return;
    const int energy = record->Energy();
    if (energy == -1 || energy >= mMaxEnergy) return;
    record->SetEnergy(mMaxEnergy);
    if (mTimeTaskID == -1) return;
    StopRecoverEnergyCountDown();
    RaiseEnergyChange();
}

bool PlayerEnergyManager::BuyEnergy(const ShopItemData* shopItemData) {
    if (!shopItemData) {
        engine::Log::Error("商品数据为 null");
        return false;
    }
    const PropData* prop = CommonFormManager::GetPropData(shopItemData->PropId);
    if (!prop) {
        engine::Log::Error("没有获取到道具信息，道具 Id：" + std::to_string(shopItemData->PropId));
        return false;
    }
    // Read before any currency is touched, so a row whose Value is not a number costs the player
    // nothing. A Value of 5 with a Count of 3 gives 15 energy.
    int perUnit = 0;
    if (!Utils::TryGetPropIntValue(*prop, perUnit)) return false;
    LocalData* localData = DataManager::CurrentLocalData();
    CurrencyLocalData* currency = localData ? localData->CurrencyLocalDataAgent() : nullptr;
    // RequireRecord logs its own error, so only missing currency is logged here.
    if (!currency || !RequireRecord()) {
        if (!currency) engine::Log::Error("没有获取到货币数据");
        return false;
    }
    const int energy = perUnit * shopItemData->Count;
    // The price is for the whole row, not per unit.
    switch (shopItemData->CurrencyType) {
        case CurrencyEnum::Diamond:
            if (currency->Diamond() < shopItemData->Price) {
                Economy::ShowTip("key_tips3");
                return false;
            }
            currency->SetDiamond(currency->Diamond() - shopItemData->Price);
            FillEnergy(energy);
            return true;
        case CurrencyEnum::Coin:
            if (currency->Coin() < shopItemData->Price) {
                Economy::ShowTip("key_upgrade5");
                return false;
            }
            currency->SetCoin(currency->Coin() - shopItemData->Price);
            FillEnergy(energy);
            return true;
    }
    return false;
}

// ---------------------------------------------------------------- count-down

void PlayerEnergyManager::StartShowRecoverEnergyCountDown() {
    EnergyLocalData* record = RequireRecord();
    if (!record) return;
    // Never two tasks: the one running is replaced, not orphaned.
    StopRecoverEnergyCountDown();
    const int energy = record->Energy();
    if (energy >= mMaxEnergy) {
        RaiseEnergyChange();
        return;
    }
    if (energy == -1) {
        // Infinite mode can run out while no task is running, for instance with the game closed,
        // so what remains is worked out from the stored end before choosing.
        mInfiniteEnergyTimeCountDown = GetInfiniteEnergyRemainTime();
        if (mInfiniteEnergyTimeCountDown > 0) {
            RaiseEnergyChange();
            StartTimeTask(&PlayerEnergyManager::InfiniteTick);
        } else {
            record->SetEnergy(mMaxEnergy);
            RaiseEnergyChange();
        }
        return;
    }
    RecoverEnergy(DateTime::Now());
    RaiseEnergyChange();
    // Catching up may already have filled the energy, and then there is nothing to count down.
    if (record->Energy() >= mMaxEnergy) return;
    StartTimeTask(&PlayerEnergyManager::RecoverTick);
}

// May be called with no task running. The id has to return to -1, since other methods take that
// value to mean that none runs.
void PlayerEnergyManager::StopRecoverEnergyCountDown() {
    if (mTimeTaskID != -1) TimerSys::Instance()->DeleteTimeTask(mTimeTaskID);
    mTimeTaskID = -1;
}

// Overwrites the stored id, so the caller must have stopped the earlier task, as
// StartShowRecoverEnergyCountDown does; otherwise that task could no longer be deleted.
void PlayerEnergyManager::StartTimeTask(void (PlayerEnergyManager::*tick)()) {
    mTimeTaskID = TimerSys::Instance()->AddTimeTask([this, tick] { (this->*tick)(); }, 1000, ETimeUnit::MILLISECOND, 0);
}

// Each second the progress is read again from the wall clock, so a tick that came late (the game was
// suspended, or frames were slow) still grants every point that came due.
void PlayerEnergyManager::RecoverTick() {
    EnergyLocalData* record = Record();
    if (!record) {
        StopRecoverEnergyCountDown();
        return;
    }
    const int before = record->Energy();
    // Energy can change between ticks through a grant or infinite mode, so the tick checks the
    // present value and not the state the task was started in.
    if (before != -1 && before < mMaxEnergy) {
        RecoverEnergy(DateTime::Now());
        if (record->Energy() != before) {
            RaiseEnergyChange();
            if (record->Energy() >= mMaxEnergy) {
                RaiseEnergyChange();
                StopRecoverEnergyCountDown();
                return;
            }
        }
    } else if (before != -1) {
        // Above the cap: nothing to recover; the progress only follows the clock.
        mRecoverEnergyTimeCount = (DateTime::Now() - record->LastEnergyReduceTime()).TotalSeconds();
    }
    RaiseEnergyChange();
}

void PlayerEnergyManager::InfiniteTick() {
    EnergyLocalData* record = Record();
    if (!record) {
        StopRecoverEnergyCountDown();
        return;
    }
    mInfiniteEnergyTimeCountDown = GetInfiniteEnergyRemainTime();
    if (mInfiniteEnergyTimeCountDown > 0) {
        RaiseEnergyChange();
        return;
    }
    // The energy is written before the event, so a listener that asks for it already sees the full
    // value and not -1.
    record->SetEnergy(mMaxEnergy);
    RaiseEnergyChange();
    StopRecoverEnergyCountDown();
}

// ---------------------------------------------------------------- infinite energy

int PlayerEnergyManager::GetInfiniteEnergyRemainTime() {
    const EnergyLocalData* record = Record();
    if (!record) return 0;
    // Less than a second left truncates to 0, which the callers treat as ended.
    const double seconds = std::trunc((record->EndInfiniteEnergyTime() - DateTime::Now()).TotalSeconds());
    // Converting a double outside the int range is undefined, so a very distant end is clamped
    // before the cast.
    const double clamped = std::clamp(seconds, static_cast<double>(std::numeric_limits<int>::min()),
                                      static_cast<double>(std::numeric_limits<int>::max()));
    mInfiniteEnergyTimeCountDown = static_cast<int>(clamped);
    return mInfiniteEnergyTimeCountDown;
}

void PlayerEnergyManager::StartInfiniteEnergy(int time) {
    EnergyLocalData* record = RequireRecord();
    if (!record) return;
    const DateTime now = DateTime::Now();
    // An end already past does not count: the new time starts now.
    const bool running = record->Energy() == -1 && record->EndInfiniteEnergyTime() > now;
    // With 100 s still to run, 600 more end 700 s from now.
    const DateTime from = running ? record->EndInfiniteEnergyTime() : now;
    record->EnterInfiniteEnergy(from + TimeSpan::FromSeconds(time));
}

void PlayerEnergyManager::StopInfiniteEnergy() {
    EnergyLocalData* record = RequireRecord();
    if (!record) return;
    record->SetEndInfiniteEnergyTime(InitialDateTime);
    record->SetEnergy(mMaxEnergy);
    StopRecoverEnergyCountDown();
    RaiseEnergyChange();
}

std::string PlayerEnergyManager::GetCountDownStr(double countDown) {
    // Written as a negated comparison so that NaN also gives "00:00". A count of 125.7 gives
    // "02:05", and 6000 gives "100:00".
    if (!(countDown > 0)) return "00:00";
    const long long minutes = static_cast<long long>(countDown / 60);
    const long long seconds = static_cast<long long>(std::fmod(countDown, 60));
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, seconds);
    return text;
}

// ---------------------------------------------------------------- requests

void PlayerEnergyManager::OnNotify(RecoveryAllEnergyEvent&) {
    EnergyLocalData* record = RequireRecord();
    if (!record) return;
    record->SetEnergy(mMaxEnergy);
    if (mTimeTaskID == -1) return;
    StopRecoverEnergyCountDown();
    RaiseEnergyChange();
}

void PlayerEnergyManager::OnNotify(AddEnergyEvent& msg) { FillEnergy(msg.Energy); }

void PlayerEnergyManager::OnNotify(RefreshEnergySystemEvent&) {
    // StartShowRecoverEnergyCountDown returns before its own stop when there is no record, so
    // stopping here ends the task in that case too.
    StopRecoverEnergyCountDown();
    StartShowRecoverEnergyCountDown();
}

void PlayerEnergyManager::RaiseEnergyChange() {
    EventManager::Instance()->TriggerEvent<ResEnergyChangeEvent>()->Data().Trigger();
}

}  // namespace Kettlemoor
