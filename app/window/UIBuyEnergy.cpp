/*
 * Offers one shop row and grants its energy by either of two routes. OnShow finds the row and
 * hands it to ShowOffer, which keeps a copy and listens for the reward event. OnClickBuy pays at
 * once, while OnClickAd only starts the advertisement and OnNotify grants the energy later; both
 * routes end in Purchased, which hides and closes the window.
 */
#include "app/window/UIBuyEnergy.h"

#include "app/ads/AdManager.h"
#include "app/economy/PlayerEnergyManager.h"
#include "app/economy/PropUtils.h"
#include "app/host/AdPlacementConstants.h"
#include "app/window/PurchaseWindowSupport.h"
#include "data/registry/CommonFormManager.h"
#include "engine/Log.h"

namespace Kettlemoor {

void UIBuyEnergy::OnShow(const WindowParams& paramList) {
    DialogWindow::OnShow(paramList);
    // Drops the previous offer and purchase flag, so a failed lookup below leaves neither behind.
    UIBuyEnergyPanel* panel = BeginShow(&UIBuyEnergyPanel::StrInfo, "key_Task3");
    const GlobalConfig* config = CommonFormManager::GlobalConfigAgent();
    const int shopId = config ? config->BuyEnergy_PropId : 0;
    const ShopItemData* row = CommonFormManager::GetShopItemData(shopId);
    if (!row || !panel) {
        if (!row) engine::Log::Error("没有获取到道具数据：" + std::to_string(shopId));
        CloseEmpty();
        return;
    }
    ShowOffer(*panel, *row);
}

// ---------------------------------------------------------------- buying

void UIBuyEnergy::OnClickBuy() {
    if (PlayerEnergyManager::Instance()->BuyEnergy(ShopItem())) Purchased();
}

void UIBuyEnergy::OnClickAd() {
    if (!mShopItemData) {
        engine::Log::Error("商品数据为 null");
        return;
    }
    AdManager* ads = AdManager::Instance();
    if (!ads) {
        engine::Log::Error("没有获取到广告管理器");
        return;
    }
    if (ads->IsReadyVedioAd())
        ads->ShowVideoAd(RewardAdEnum::UIBuyEnergy_Energy, AdPlacementConstants::UI_BUYENERGY_ENERGY);
}

void UIBuyEnergy::OnNotify(SSP_RewardAdSuccessEvent& msg) {
    // The kind is compared because a reward earned for something else must not grant energy here.
    if (!mShopItemData || msg.RewardType != RewardAdEnum::UIBuyEnergy_Energy) return;
    const PropData* prop = CommonFormManager::GetPropData(mShopItemData->PropId);
    if (!prop) {
        engine::Log::Error("没有获取到道具信息，道具 Id：" + std::to_string(mShopItemData->PropId));
        return;
    }
    int perUnit = 0;
    if (!Utils::TryGetPropIntValue(*prop, perUnit)) return;
    // With 5 energy per unit and a Count of 3, 15 is filled.
    PlayerEnergyManager::Instance()->FillEnergy(perUnit * mShopItemData->Count);
    Purchased();
}

}  // namespace Kettlemoor
