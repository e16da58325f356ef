/*
 * Moves props in and out of the player's saved stock and sells them for saved currency. BuyProp
 * takes the price, reports the sale and then hands the count to AddProp, while UseProp takes from
 * the same records. The save is looked up on each call, so no pointer into it should be kept
 * across a reload. The checks that can refuse a sale come before the currency is reduced.
 */
#include "app/economy/PropManager.h"

#include "app/ads/AdManager.h"
#include "app/analytics/ChannelEventData_PropsChange.h"
#include "app/economy/EconomyTip.h"
#include "data/save/DataManager.h"
#include "data/tables/ShopItemData.h"
#include "engine/Log.h"

namespace Kettlemoor {

PropLocalDataManager* PropManager::PropLocalDataManagerAgent() {
    LocalData* localData = DataManager::CurrentLocalData();
    return localData ? localData->PropLocalDataManagerAgent() : nullptr;
}

PropLocalData* PropManager::GetPropLocalData(int propId) {
    PropLocalDataManager* props = PropLocalDataManagerAgent();
    return props ? props->GetData(propId) : nullptr;
}

bool PropManager::UseProp(int propId, int useCount, const std::function<void()>& callback) {
    PropLocalData* stock = GetPropLocalData(propId);
    if (useCount <= 0 || !stock || stock->RemainCount() < useCount) {
        engine::Log::Error("道具使用失败：" + std::to_string(propId));
        // Logged only when a record exists and the count is valid, so the shortage really is the
        // reason.
        if (stock && useCount > 0)
            engine::Log::Warning("道具库存不足：" + std::to_string(stock->RemainCount()) + "，需要：" +
                                 std::to_string(useCount));
        return false;
    }
    // Reduced before the callback, so code run by it sees the new stock and cannot spend the same
    // units twice.
    stock->SetRemainCount(stock->RemainCount() - useCount);
    // An empty std::function throws when called, so a caller may pass none.
    if (callback) callback();
    return true;
}

void PropManager::AddProp(int propId, int propCount) {
    PropLocalDataManager* props = PropLocalDataManagerAgent();
    if (!props) {
        engine::Log::Error("没有获取到道具存档，道具 Id：" + std::to_string(propId));
        return;
    }
    PropLocalData* stock = props->GetData(propId);
    if (!stock) {
        // A prop added to the table after this save was made: it gets its record now, so nothing
        // paid for or granted is lost.
        props->PropLocalDataList().emplace_back(propId, 0);
        // The list was changed directly and not through a record's setter, so the set is marked as
        // changed here.
        props->SetDirty();
        stock = props->GetData(propId);
    }
    stock->SetRemainCount(stock->RemainCount() + propCount);
}

bool PropManager::BuyProp(const ShopItemData* shopItemData, const std::string& source) {
    if (!shopItemData) {
        engine::Log::Error("商品数据为 null");
        return false;
    }
    LocalData* localData = DataManager::CurrentLocalData();
    CurrencyLocalData* currency = localData ? localData->CurrencyLocalDataAgent() : nullptr;
    // The prop set is checked before payment too, because AddProp would otherwise find it missing
    // once the currency is gone.
    if (!currency || !PropLocalDataManagerAgent()) {
        engine::Log::Error("没有获取到存档数据，商品 Id：" + std::to_string(shopItemData->Id));
        return false;
    }
    std::string suffix;
    switch (shopItemData->CurrencyType) {
        case CurrencyEnum::Diamond:
            if (currency->Diamond() < shopItemData->Price) {
                Economy::ShowTip("key_tips3");
                return false;
            }
            currency->SetDiamond(currency->Diamond() - shopItemData->Price);
            suffix = "/钻石购买";
            break;
        case CurrencyEnum::Coin:
            if (currency->Coin() < shopItemData->Price) {
                Economy::ShowTip("key_upgrade5");
                return false;
            }
            currency->SetCoin(currency->Coin() - shopItemData->Price);
            suffix = "/金币购买";
            break;
        // An unknown currency ends here with nothing paid, reported or added.
        default:
            return false;
    }
    // Reporting is optional: without an ad manager the sale still goes through. The suffix tells
    // the currencies apart, so a source "shop" paid in coins becomes "shop/金币购买".
    if (AdManager* ads = AdManager::Instance()) {
        ChannelEventData_PropsChange record;
        record.SetChangeType(PropsChangeType::Get)
            .SetPropType(shopItemData->Note)
            .SetNum(shopItemData->Count)
            .SetSource(source + suffix)
            .SetLevel(RunningLevelId());
        ads->SendEvent_PropsChange(&record);
    }
    AddProp(shopItemData->PropId, shopItemData->Count);
    return true;
}

}  // namespace Kettlemoor
