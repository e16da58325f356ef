/*
 * Turns a reward id or a prop row into changes of currency, energy or prop stock. The id form
 * looks up the row, multiplies its count and passes it to the prop form, which chooses by prop
 * type. A gift pack goes back through the id form for each entry, with a depth that grows by one
 * per level so that nesting ends. Failures are logged and end only the grant they concern; what
 * was granted before them stays.
 */
#include "app/economy/RewardManager.h"

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "app/ads/AdManager.h"
#include "app/analytics/ChannelEventData_PropsChange.h"
#include "app/economy/PlayerEnergyManager.h"
#include "app/economy/PropManager.h"
#include "app/economy/PropUtils.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "engine/Log.h"

namespace Kettlemoor {

namespace {

/// a × b; false with an error line naming the row when it leaves the int range.
bool Multiply(int a, int b, int& product, int rowId) {
    // Widened before multiplying, since the product of two ints could overflow before the range
    // test sees it.
    const int64_t wide = static_cast<int64_t>(a) * b;
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        engine::Log::Error("奖励数量超出范围，Id：" + std::to_string(rowId));
        return false;
    }
    product = static_cast<int>(wide);
    return true;
}

/// "101:2_205:1" as (reward id, count) pairs in text order; false when an entry is not of that form.
bool ParseGiftPack(const std::string& value, std::vector<std::pair<int, int>>& entries) {
    entries.clear();
    // An empty pack is valid and has no entries.
    if (value.empty()) return true;
    size_t start = 0;
    for (;;) {
        const size_t end = value.find('_', start);
        const std::string entry = value.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const size_t colon = entry.find(':');
        int rewardId = 0, count = 0;
        // The colon is tested first, because the substr calls rely on its position. A trailing '_'
        // leaves an empty entry without a colon, so "101:2_" is refused as a whole.
        if (colon == std::string::npos || !Utils::TryParseInt(entry.substr(0, colon), rewardId) ||
            !Utils::TryParseInt(entry.substr(colon + 1), count))
            return false;
        entries.emplace_back(rewardId, count);
        if (end == std::string::npos) return true;
        // Continues behind the separator: in "101:2_205:1" the second entry starts at index 6.
        start = end + 1;
    }
}

}  // namespace

const FormReward* RewardManager::mFormReward() const { return CommonFormManager::FormRewardAgent(); }

void RewardManager::GetReward(int rewardId, int multiple, const std::string& source) {
    GetReward(rewardId, multiple, source, 0);
}

bool RewardManager::CanGrantProp(const PropData& propData) { return propData.PropType != PropEnum::UnlockLevels; }

bool RewardManager::GrantProp(const PropData& propData, int propCount, const std::string& source) {
    if (!CanGrantProp(propData)) return false;
    GetReward(propData, propCount, source, 0);
    // True means the prop's type can be granted. A failure further down, such as a Value that is
    // not a number, is only logged.
    return true;
}

void RewardManager::GetReward(int rewardId, int multiple, const std::string& source, int depth) {
    const RewardData* reward = CommonFormManager::GetRewardData(rewardId);
    if (!reward) {
        engine::Log::Error("没有获取到奖励数据：" + std::to_string(rewardId));
        return;
    }
    const PropData* prop = CommonFormManager::GetPropData(reward->PropId);
    if (!prop) {
        engine::Log::Error("没有获取到道具信息，道具 Id：" + std::to_string(reward->PropId));
        return;
    }
    int count = 0;
    // A multiple of 2 on a row with a PropCount of 5 passes on 10.
    if (!Multiply(multiple, reward->PropCount, count, rewardId)) return;
    GetReward(*prop, count, source, depth);
}

void RewardManager::GetReward(const PropData& propData, int propCount, const std::string& source, int depth) {
    LocalData* localData = DataManager::CurrentLocalData();
    CurrencyLocalData* currency = localData ? localData->CurrencyLocalDataAgent() : nullptr;
    switch (propData.PropType) {
        case PropEnum::Diamond:
            if (currency) currency->SetDiamond(currency->Diamond() + propCount);
            return;
        case PropEnum::Coin:
            if (currency) currency->SetCoin(currency->Coin() + propCount);
            return;
        case PropEnum::Energy: {
            // Refused here because FillEnergy adds whatever it is given, and a negative amount
            // would take energy away.
            if (propCount <= 0) {
                engine::Log::Error("没有获取到能量奖励的数量");
                return;
            }
            int perUnit = 0, energy = 0;
            if (!Utils::TryGetPropIntValue(propData, perUnit)) return;
            if (!Multiply(propCount, perUnit, energy, propData.Id)) return;
            PlayerEnergyManager::Instance()->FillEnergy(energy);
            return;
        }
        case PropEnum::InfiniteEnergy: {
            int perUnit = 0, seconds = 0;
            if (!Utils::TryGetPropIntValue(propData, perUnit)) return;
            if (!Multiply(propCount, perUnit, seconds, propData.Id)) return;
            // Sent after both conversions, so a row that cannot be read or overflows is not
            // reported as received.
            SendGetRecord(propData, propCount, source);
            PlayerEnergyManager::Instance()->StartInfiniteEnergy(seconds);
            return;
        }
        case PropEnum::GameProp:
            // GetGiftPack passes an empty source for its contents, so props that come out of a
            // pack get no record of their own here.
            if (!source.empty()) SendGetRecord(propData, propCount, source);
            PropManager::Instance()->AddProp(propData.Id, propCount);
            return;
        case PropEnum::GiftPack:
            GetGiftPack(propData, propCount, source, depth);
            return;
        case PropEnum::UnlockLevels:
            // Levels are unlocked by the key tasks, not by a reward.
            return;
    }
}

void RewardManager::GetGiftPack(const PropData& propData, int propCount, const std::string& source, int depth) {
    // A pack can hold a reward that leads back to itself; without this limit the two methods would
    // call each other until the stack ran out.
    if (depth >= MaxGiftPackDepth) {
        engine::Log::Error("礼包嵌套超过 " + std::to_string(MaxGiftPackDepth) + " 层，停止展开，道具 Id：" +
                           std::to_string(propData.Id));
        return;
    }
    std::vector<std::pair<int, int>> entries;
    // The whole text is parsed before anything is granted, so one malformed entry cannot leave the
    // player with half a pack.
    if (!ParseGiftPack(propData.Value, entries)) {
        engine::Log::Error("礼包内容格式错误，道具 Id：" + std::to_string(propData.Id) + "，Value：" + propData.Value);
        return;
    }
    SendGetRecord(propData, propCount, source);
    for (const auto& [rewardId, count] : entries) {
        int multiple = 0;
        // Two packs of "101:2_205:1" grant reward 101 four times and reward 205 twice. An entry
        // whose product overflows is skipped and the others are still granted.
        if (!Multiply(propCount, count, multiple, rewardId)) continue;
        GetReward(rewardId, multiple, "", depth + 1);
    }
}

void RewardManager::SendGetRecord(const PropData& propData, int propCount, const std::string& source) {
    AdManager* ads = AdManager::Instance();
    // Only the report depends on the ad manager; the callers go on to grant the reward without it.
    if (!ads) return;
    const LocalData* localData = DataManager::CurrentLocalData();
    const StageLocalDataManager* stages = localData ? localData->StageLocalDataManagerAgent() : nullptr;
    ChannelEventData_PropsChange record;
    // The level reported is the latest one in the stage save, or 0 without that data, whereas
    // PropManager's sales report the running level.
    record.SetChangeType(PropsChangeType::Get)
        .SetPropType(propData.Note)
        .SetNum(propCount)
        .SetSource(source)
        .SetLevel(stages ? stages->LatestLevelId() : 0);
    ads->SendEvent_PropsChange(&record);
}

}  // namespace Kettlemoor
