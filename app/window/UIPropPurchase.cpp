#include "app/window/UIPropPurchase.h"

#include "app/ads/AdManager.h"
#include "app/analytics/ChannelEventData_PropsChange.h"
#include "app/economy/PropManager.h"
#include "app/host/AdPlacementConstants.h"
#include "app/window/PurchaseWindowSupport.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "engine/Log.h"
#include "framework/event/EventManager.h"

namespace Kettlemoor {

namespace {

/// The source text at position 1: a text, or absent.
std::string SourceParam(const WindowParams& paramList) {
    if (const std::string* text = Window::GetParam<std::string>(paramList, 1)) return *text;
    if (const char* const* text = Window::GetParam<const char*>(paramList, 1)) return *text ? *text : "";
    return "";
}

}  // namespace

UIPropPurchase::~UIPropPurchase() { StopListening(); }

void UIPropPurchase::Awake(const WindowParams& paramList) {
    DialogWindow::Awake(paramList);
    if (!mMainPanel)
        if (engine::GameObject* view = ObjPanel.Get()) mMainPanel = view->GetComponent<UIPropPurchasePanel>();
    UIPropPurchasePanel* panel = mMainPanel.Get();
    if (!panel) {
        engine::Log::Error("UIPropPurchase: the view has no UIPropPurchasePanel");
        return;
    }
    AddButtonClickListener(panel->BtnClose.Get(), [this] { OnClickClose(); });
    AddButtonClickListener(panel->BtnAd.Get(), [this] { OnClickAd(); });
    AddButtonClickListener(panel->BtnBuy_Diamond.Get(), [this] { OnClickBuy(); });
    AddButtonClickListener(panel->BtnBuy_Coin.Get(), [this] { OnClickBuy(); });
    BindDialogView(panel->ObjMask.Get(), panel->AnimatorController.Get());
}

void UIPropPurchase::OnShow(const WindowParams& paramList) {
    DialogWindow::OnShow(paramList);
    UIPropPurchasePanel* panel = mMainPanel.Get();
    if (panel) {
        PurchaseWindow::SetText(panel->StrTitle.Get(), "key_playingbuy1");
        PurchaseWindow::SetText(panel->StrMsg.Get(), "key_playingbuy2");
        PurchaseWindow::SetText(panel->StrAdGet.Get(), "key_proppurchase_get");
    }
    mShopItemData.reset();
    mSource.clear();
    mIsPurchaseSuccess = false;
    const int* shopId = GetParam<int>(paramList, 0);
    const ShopItemData* row = shopId ? CommonFormManager::GetShopItemData(*shopId) : nullptr;
    if (!row || !panel) {
        if (!shopId)
            engine::Log::Error("没有获取道具信息！");
        else if (!row)
            engine::Log::Error("没有获取商品信息：" + std::to_string(*shopId));
        // Nothing to sell: the window goes away again rather than stay open with no way out.
        mPanelCloseCallback = nullptr;
        mPurchaseCallback = nullptr;
        CloseDialog();
        return;
    }
    mShopItemData = *row;
    mSource = SourceParam(paramList);

    EventManager::Instance()->AddListening<SSP_RewardAdSuccessEvent>(this);

    PurchaseWindow::ShowPropItem(panel->PropItemList, row->PropId);
    PurchaseWindow::ShowPriceButton(*row, panel->BtnBuy_Diamond.Get(), panel->TxtBtnDiamond.Get(),
                                    panel->BtnBuy_Coin.Get(), panel->TxtBtnCoin.Get());
    mPanelCloseCallback = nullptr;
    mPurchaseCallback = nullptr;
    OnAnimePanelShow(nullptr);
}

void UIPropPurchase::OnDisable() {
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

void UIPropPurchase::StopListening() { EventManager::Instance()->RemoveListening<SSP_RewardAdSuccessEvent>(this); }

// ---------------------------------------------------------------- buying

void UIPropPurchase::OnClickBuy() {
    if (!PropManager::Instance()->BuyProp(ShopItem(), mSource)) return;
    mIsPurchaseSuccess = true;
    HideAndClose();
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
    if (!mShopItemData || msg.RewardType != RewardAdEnum::UIPropPurchase_GetProp) return;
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
    mIsPurchaseSuccess = true;
    HideAndClose();
}

void UIPropPurchase::OnClickClose() { HideAndClose(); }

}  // namespace Kettlemoor
