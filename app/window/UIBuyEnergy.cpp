#include "app/window/UIBuyEnergy.h"

#include "app/ads/AdManager.h"
#include "app/economy/PlayerEnergyManager.h"
#include "app/economy/PropUtils.h"
#include "app/host/AdPlacementConstants.h"
#include "app/window/PurchaseWindowSupport.h"
#include "data/registry/CommonFormManager.h"
#include "engine/Log.h"
#include "framework/event/EventManager.h"

namespace Kettlemoor {

UIBuyEnergy::~UIBuyEnergy() { StopListening(); }

void UIBuyEnergy::Awake(const WindowParams& paramList) {
    DialogWindow::Awake(paramList);
    if (!mMainPanel)
        if (engine::GameObject* view = ObjPanel.Get()) mMainPanel = view->GetComponent<UIBuyEnergyPanel>();
    UIBuyEnergyPanel* panel = mMainPanel.Get();
    if (!panel) {
        engine::Log::Error("UIBuyEnergy: the view has no UIBuyEnergyPanel");
        return;
    }
    AddButtonClickListener(panel->BtnClose.Get(), [this] { OnClickClose(); });
    AddButtonClickListener(panel->BtnAd.Get(), [this] { OnClickAd(); });
    AddButtonClickListener(panel->BtnBuy_Diamond.Get(), [this] { OnClickBuy(); });
    AddButtonClickListener(panel->BtnBuy_Coin.Get(), [this] { OnClickBuy(); });
    BindDialogView(panel->ObjMask.Get(), panel->AnimatorController.Get());
}

void UIBuyEnergy::OnShow(const WindowParams& paramList) {
    DialogWindow::OnShow(paramList);
    UIBuyEnergyPanel* panel = mMainPanel.Get();
    if (panel) {
        PurchaseWindow::SetText(panel->StrTitle.Get(), "key_playingbuy1");
        PurchaseWindow::SetText(panel->StrInfo.Get(), "key_playingbuy2");
        PurchaseWindow::SetText(panel->StrAdGet.Get(), "key_Task3");
    }
    mShopItemData.reset();
    mIsPurchaseSuccess = false;
    const GlobalConfig* config = CommonFormManager::GlobalConfigAgent();
    const int shopId = config ? config->BuyEnergy_PropId : 0;
    const ShopItemData* row = CommonFormManager::GetShopItemData(shopId);
    if (!row || !panel) {
        if (!row) engine::Log::Error("没有获取到道具数据：" + std::to_string(shopId));
        // Nothing to sell: the window goes away again rather than stay open with no way out.
        mPanelCloseCallback = nullptr;
        mPurchaseCallback = nullptr;
        CloseDialog();
        return;
    }
    mShopItemData = *row;

    EventManager::Instance()->AddListening<SSP_RewardAdSuccessEvent>(this);

    PurchaseWindow::ShowPropItem(panel->PropItemList, row->PropId);
    PurchaseWindow::ShowPriceButton(*row, panel->BtnBuy_Diamond.Get(), panel->TxtBtnDiamond.Get(),
                                    panel->BtnBuy_Coin.Get(), panel->TxtBtnCoin.Get());
    mPanelCloseCallback = nullptr;
    mPurchaseCallback = nullptr;
    OnAnimePanelShow(nullptr);
}

void UIBuyEnergy::OnDisable() {
    StopListening();
    // Hidden before the callbacks, so a callback may open this window again.
    DialogWindow::OnDisable();
    std::function<void()> close = std::move(mPanelCloseCallback);
    std::function<void()> purchase = mIsPurchaseSuccess ? std::move(mPurchaseCallback) : nullptr;
    mPanelCloseCallback = nullptr;
    mPurchaseCallback = nullptr;
    if (close) close();
    if (purchase) purchase();
}

void UIBuyEnergy::StopListening() { EventManager::Instance()->RemoveListening<SSP_RewardAdSuccessEvent>(this); }

// ---------------------------------------------------------------- buying

void UIBuyEnergy::OnClickBuy() {
    if (!PlayerEnergyManager::Instance()->BuyEnergy(ShopItem())) return;
    mIsPurchaseSuccess = true;
    HideAndClose();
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
    if (!mShopItemData || msg.RewardType != RewardAdEnum::UIBuyEnergy_Energy) return;
    const PropData* prop = CommonFormManager::GetPropData(mShopItemData->PropId);
    if (!prop) {
        engine::Log::Error("没有获取到道具信息，道具 Id：" + std::to_string(mShopItemData->PropId));
        return;
    }
    int perUnit = 0;
    if (!Utils::TryGetPropIntValue(*prop, perUnit)) return;
    PlayerEnergyManager::Instance()->FillEnergy(perUnit * mShopItemData->Count);
    mIsPurchaseSuccess = true;
    HideAndClose();
}

void UIBuyEnergy::OnClickClose() { HideAndClose(); }

}  // namespace Kettlemoor
