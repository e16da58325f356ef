#pragma once
// What the energy and prop purchase popups share beyond the dialog flow (DialogWindow): the prop picture
// of the offer, the buy button of its currency with its price, the localised texts, and the window's
// own flow (PurchaseWindow::Flow): its view and buttons, the offer shown while the reward of an
// advertisement is listened for, and the callbacks run once it has closed.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/event/SSP_RewardAdSuccessEvent.h"
#include "app/localization/LocalizeStringHandler.h"
#include "app/view/UIPropPurchaseItem.h"
#include "app/window/DialogWindow.h"
#include "data/tables/ShopItemData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/event/EventManager.h"
#include "framework/event/IEventHandler.h"

namespace Kettlemoor::PurchaseWindow {

inline void SetActive(engine::Component* component, bool active) {
    if (engine::GameObject* go = component ? component->gameObject() : nullptr) go->SetActive(active);
}

/// The key's text on the handler, which starts with no parameters.
inline void SetText(LocalizeStringHandler* handler, const std::string& key) {
    if (handler) handler->Init(0)->SetText(key);
}

/// Shows the picture of the offered prop and hides every other one.
inline void ShowPropItem(const std::vector<engine::Ref<UIPropPurchaseItem>>& items, int propId) {
    for (const engine::Ref<UIPropPurchaseItem>& ref : items) {
        UIPropPurchaseItem* item = ref.Get();
        if (!item) continue;
        if (item->PropId == propId)
            item->Show();
        else
            item->Hide();
    }
}

/// The button of the row's currency with "x<price>"; the other one hidden. Another currency changes neither.
inline void ShowPriceButton(const ShopItemData& row, engine::Button* diamond, engine::Text* diamondText,
                            engine::Button* coin, engine::Text* coinText) {
    const std::string price = "x" + std::to_string(row.Price);
    if (row.CurrencyType == CurrencyEnum::Diamond) {
        SetActive(diamond, true);
        if (diamondText) diamondText->SetText(price);
        SetActive(coin, false);
    } else if (row.CurrencyType == CurrencyEnum::Coin) {
        SetActive(coin, true);
        if (coinText) coinText->SetText(price);
        SetActive(diamond, false);
    }
}

/// A purchase popup over the view Panel (its buttons BtnClose, BtnAd, BtnBuy_Diamond and BtnBuy_Coin, its
/// mask and animator). The opener sets the callbacks after opening (showing clears them): when the window
/// has closed the close callback runs, and after a purchase the purchase callback runs next.
template <class ShowEvent, class HideEvent, class Panel>
class Flow : public DialogWindow<ShowEvent, HideEvent>, public IEventHandler<SSP_RewardAdSuccessEvent> {
public:
    /// The view component its template must carry.
    using ViewType = Panel;
    ~Flow() override { StopListening(); }

    void Awake(const WindowParams& paramList) override {
        DialogWindow<ShowEvent, HideEvent>::Awake(paramList);
        if (!mMainPanel)
            if (engine::GameObject* view = this->ObjPanel.Get()) mMainPanel = view->template GetComponent<Panel>();
        Panel* panel = mMainPanel.Get();
        if (!panel) {
            engine::Log::Error(std::string(windowName_) + ": the view has no " + panelName_);
            return;
        }
        this->AddButtonClickListener(panel->BtnClose.Get(), [this] { OnClickClose(); });
        this->AddButtonClickListener(panel->BtnAd.Get(), [this] { OnClickAd(); });
        this->AddButtonClickListener(panel->BtnBuy_Diamond.Get(), [this] { OnClickBuy(); });
        this->AddButtonClickListener(panel->BtnBuy_Coin.Get(), [this] { OnClickBuy(); });
        this->BindDialogView(panel->ObjMask.Get(), panel->AnimatorController.Get());
    }
    /// Stops listening, hides the view, then runs the close callback and, after a purchase, the purchase
    /// callback.
    void OnDisable() override {
        StopListening();
        // Hidden before the callbacks, so a callback may open this window again.
        DialogWindow<ShowEvent, HideEvent>::OnDisable();
        std::function<void()> close = std::move(mPanelCloseCallback);
        std::function<void()> purchase = mIsPurchaseSuccess ? std::move(mPurchaseCallback) : nullptr;
        mPanelCloseCallback = nullptr;
        mPurchaseCallback = nullptr;
        if (close) close();
        if (purchase) purchase();
    }

    void RegisterPurchaseCallback(std::function<void()> callback) { mPurchaseCallback = std::move(callback); }
    void RegisterPanelCloseCallback(std::function<void()> callback) { mPanelCloseCallback = std::move(callback); }

    virtual void OnClickBuy() = 0;
    virtual void OnClickAd() = 0;
    /// Hide animation, then close.
    void OnClickClose() { this->HideAndClose(); }

    Panel* MainPanel() const { return mMainPanel.Get(); }
    bool IsPurchaseSuccess() const { return mIsPurchaseSuccess; }
    const ShopItemData* ShopItem() const { return mShopItemData ? &*mShopItemData : nullptr; }

protected:
    Flow(const char* windowName, const char* panelName) : windowName_(windowName), panelName_(panelName) {}

    /// Showing begins: the texts of the view's title, message and advertisement button; no offer yet.
    Panel* BeginShow(engine::Ref<LocalizeStringHandler> Panel::*info, const char* adKey) {
        Panel* panel = mMainPanel.Get();
        if (panel) {
            SetText(panel->StrTitle.Get(), "key_playingbuy1");
            SetText((panel->*info).Get(), "key_playingbuy2");
            SetText(panel->StrAdGet.Get(), adKey);
        }
        mShopItemData.reset();
        mIsPurchaseSuccess = false;
        return panel;
    }
    /// Nothing to sell: the window goes away again rather than stay open with no way out.
    void CloseEmpty() {
        mPanelCloseCallback = nullptr;
        mPurchaseCallback = nullptr;
        this->CloseDialog();
    }
    /// The row's offer on the view, the reward listened for, then the show animation.
    void ShowOffer(Panel& panel, const ShopItemData& row) {
        mShopItemData = row;
        EventManager::Instance()->AddListening<SSP_RewardAdSuccessEvent>(this);
        ShowPropItem(panel.PropItemList, row.PropId);
        ShowPriceButton(row, panel.BtnBuy_Diamond.Get(), panel.TxtBtnDiamond.Get(), panel.BtnBuy_Coin.Get(),
                        panel.TxtBtnCoin.Get());
        mPanelCloseCallback = nullptr;
        mPurchaseCallback = nullptr;
        this->OnAnimePanelShow(nullptr);
    }
    /// A purchase went through: hide and close, then the purchase callback.
    void Purchased() {
        mIsPurchaseSuccess = true;
        this->HideAndClose();
    }

    /// A copy of the row, so a reload of the tables never leaves it dangling.
    std::optional<ShopItemData> mShopItemData;

private:
    void StopListening() { EventManager::Instance()->RemoveListening<SSP_RewardAdSuccessEvent>(this); }

    const char* windowName_;
    const char* panelName_;
    engine::Ref<Panel> mMainPanel;
    std::function<void()> mPurchaseCallback;
    std::function<void()> mPanelCloseCallback;
    bool mIsPurchaseSuccess = false;
};

}  // namespace Kettlemoor::PurchaseWindow
