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
    Window::Awake(paramList);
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
    mHashId_AnimeHide = engine::Animator::StringToHash("hide");
    mHashId_AnimeShow = engine::Animator::StringToHash("show");
}

void UIBuyEnergy::OnShow(const WindowParams& paramList) {
    Window::OnShow(paramList);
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
        PurchaseWindow::Close(this);
        return;
    }
    mShopItemData = *row;

    EventManager* bus = EventManager::Instance();
    bus->AddListening<UIBuyEnergyAnimeShowEvent>(this);
    bus->AddListening<UIBuyEnergyAnimeHideEvent>(this);
    bus->AddListening<SSP_RewardAdSuccessEvent>(this);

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
    Window::OnDisable();
    std::function<void()> close = std::move(mPanelCloseCallback);
    std::function<void()> purchase = mIsPurchaseSuccess ? std::move(mPurchaseCallback) : nullptr;
    mPanelCloseCallback = nullptr;
    mPurchaseCallback = nullptr;
    if (close) close();
    if (purchase) purchase();
}

void UIBuyEnergy::StopListening() {
    EventManager* bus = EventManager::Instance();
    bus->RemoveListening<UIBuyEnergyAnimeShowEvent>(this);
    bus->RemoveListening<UIBuyEnergyAnimeHideEvent>(this);
    bus->RemoveListening<SSP_RewardAdSuccessEvent>(this);
}

void UIBuyEnergy::CloseSelf() { PurchaseWindow::Close(this); }

// ---------------------------------------------------------------- buying

void UIBuyEnergy::OnClickBuy() {
    if (!PlayerEnergyManager::Instance()->BuyEnergy(ShopItem())) return;
    mIsPurchaseSuccess = true;
    OnAnimePanelHide([this] { CloseSelf(); });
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
    OnAnimePanelHide([this] { CloseSelf(); });
}

void UIBuyEnergy::OnClickClose() {
    OnAnimePanelHide([this] { CloseSelf(); });
}

// ---------------------------------------------------------------- animations and the mask

void UIBuyEnergy::OnAnimePanelShow(std::function<void()> callback) {
    ShowMask();
    mAnimeShowCallback = std::move(callback);
    UIBuyEnergyPanel* panel = mMainPanel.Get();
    PurchaseWindow::Animate(
        panel ? panel->AnimatorController.Get() : nullptr,
        [this](engine::Animator& animator) { animator.SetInteger(mHashId_AnimeShow, 1); },
        [this] { OnAnimePanelShowCallback(); });
}

void UIBuyEnergy::OnAnimePanelHide(std::function<void()> callback) {
    ShowMask();
    mAnimeHideCallback = std::move(callback);
    UIBuyEnergyPanel* panel = mMainPanel.Get();
    PurchaseWindow::Animate(
        panel ? panel->AnimatorController.Get() : nullptr,
        [this](engine::Animator& animator) { animator.SetTrigger(mHashId_AnimeHide); },
        [this] { OnAnimePanelHideCallback(); });
}

void UIBuyEnergy::OnNotify(UIBuyEnergyAnimeShowEvent&) { OnAnimePanelShowCallback(); }
void UIBuyEnergy::OnNotify(UIBuyEnergyAnimeHideEvent&) { OnAnimePanelHideCallback(); }

void UIBuyEnergy::OnAnimePanelShowCallback() {
    HideMask();
    std::function<void()> callback = std::move(mAnimeShowCallback);
    mAnimeShowCallback = nullptr;
    if (callback) callback();
}

void UIBuyEnergy::OnAnimePanelHideCallback() {
    HideMask();
    std::function<void()> callback = std::move(mAnimeHideCallback);
    mAnimeHideCallback = nullptr;
    if (callback) callback();
}

void UIBuyEnergy::ShowMask() {
    UIBuyEnergyPanel* panel = mMainPanel.Get();
    PurchaseWindow::SetMask(panel ? panel->ObjMask.Get() : nullptr, true);
}

void UIBuyEnergy::HideMask() {
    UIBuyEnergyPanel* panel = mMainPanel.Get();
    PurchaseWindow::SetMask(panel ? panel->ObjMask.Get() : nullptr, false);
}

}  // namespace Kettlemoor
