/*
 * Offers one shop row and grants its props by either of two routes. Showing the window resolves
 * the row and the source text, or closes again if that fails. A buy click settles at once through
 * PropManager, while an advertisement click only requests the video and leaves the grant to the
 * reward event. Both routes end in Purchased.
 */
#include "app/window/UIPropPurchase.h"

#include "app/ads/AdManager.h"
#include "app/analytics/ChannelEventData_PropsChange.h"
#include "app/economy/PropManager.h"
#include "app/host/AdPlacementConstants.h"
#include "app/window/PurchaseWindowSupport.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "engine/Log.h"

namespace Kettlemoor {

namespace {

/// The source text at position 1: a text, or absent.
std::string SourceParam(const WindowParams& paramList) {
    // Openers may pass the text as a std::string or as a C string, which are looked up as separate
    // types; a null C string counts as absent.
    if (const std::string* text = Window::GetParam<std::string>(paramList, 1)) return *text;
    if (const char* const* text = Window::GetParam<const char*>(paramList, 1)) return *text ? *text : "";
    return "";
}

}  // namespace

void UIPropPurchase::OnShow(const WindowParams& paramList) {
    DialogWindow::OnShow(paramList);
    UIPropPurchasePanel* panel = BeginShow(&UIPropPurchasePanel::StrMsg, "key_proppurchase_get");
    // Cleared before the row is checked, so a show that ends in CloseEmpty keeps no source from an
    // earlier one.
    mSource.clear();
    const int* shopId = GetParam<int>(paramList, 0);
    const ShopItemData* row = shopId ? CommonFormManager::GetShopItemData(*shopId) : nullptr;
    if (!row || !panel) {
        if (!shopId)
            engine::Log::Error("没有获取道具信息！");
        else if (!row)
            engine::Log::Error("没有获取商品信息：" + std::to_string(*shopId));
        CloseEmpty();
        return;
    }
    mSource = SourceParam(paramList);
    ShowOffer(*panel, *row);
}

// ---------------------------------------------------------------- buying

void UIPropPurchase::OnClickBuy() {
    if (PropManager::Instance()->BuyProp(ShopItem(), mSource)) Purchased();
}

void UIPropPurchase::OnClickAd() {
    if (!mShopItemData) return;
    AdManager* ads = AdManager::Instance();
    if (!ads) {
        engine::Log::Error("没有获取到广告管理器");
        return;
    }
    if (ads->IsReadyVedioAd())
        ads->ShowVideoAd(RewardAdEnum::UIPropPurchase_GetProp, AdPlacementConstants::UI_PROPPURCHASE_GETPROP);
}

void UIPropPurchase::OnNotify(SSP_RewardAdSuccessEvent& msg) {
    // A reward of another kind is ignored, and so is one that arrives while no row is held.
    if (!mShopItemData || msg.RewardType != RewardAdEnum::UIPropPurchase_GetProp) return;
    // Only the report depends on the advertisement manager: without it the props are still added
    // below.
    if (AdManager* ads = AdManager::Instance()) {
        const LocalData* localData = DataManager::CurrentLocalData();
        const StageLocalDataManager* stages = localData ? localData->StageLocalDataManagerAgent() : nullptr;
        ChannelEventData_PropsChange record;
        record.SetChangeType(PropsChangeType::Get)
            .SetPropType(mShopItemData->Note)
            .SetNum(mShopItemData->Count)
            .SetSource(mSource + "/看广告获取")
            .SetLevel(stages ? stages->LatestLevelId() : 0);
        ads->SendEvent_PropsChange(&record);
    }
    PropManager::Instance()->AddProp(mShopItemData->PropId, mShopItemData->Count);
    Purchased();
}

}  // namespace Kettlemoor
