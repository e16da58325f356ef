/*
 * Turns a failed level into one offer of a prop and carries the player's answer back to the level.
 * OnShow reads the score sheet, settles the case and copies its shop and prop rows, which the
 * click handlers then work from. Using from stock, buying and the advertisement reward all end in
 * UseSuccess, which sets a flag and closes the window. OnDisable reads that flag and moves the
 * level on, so a used chance takes effect after the window has gone, while a decline changes the
 * level state in OnClickClose before the window hides.
 */
#include "level/window/UIExtraChance.h"

#include <string>

#include "app/ads/AdManager.h"
#include "app/analytics/ChannelEventData_PropsChange.h"
#include "app/audio/AudioManager.h"
#include "app/economy/PropManager.h"
#include "app/host/AdPlacementConstants.h"
#include "app/window/PurchaseWindowSupport.h"
#include "data/config/GlobalConfig.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/PropLocalData.h"
#include "engine/Log.h"
#include "framework/event/EventManager.h"
#include "level/LevelManager.h"
#include "level/rules/GameBehaviourController.h"
#include "level/rules/LevelResult.h"
#include "level/widget/UIExtraChancePropItem.h"
#include "level/window/LevelStateGuard.h"
#include "level/window/LevelWindowSupport.h"

using Kettlemoor::CommonFormManager;
using LevelWindow::SetActive;

namespace {

void SendPropsChange(PropsChangeType type, const std::string& note, int count, const std::string& source, int levelId) {
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    ChannelEventData_PropsChange record;
    record.SetChangeType(type).SetPropType(note).SetNum(count).SetSource(source).SetLevel(levelId);
    ads->SendEvent_PropsChange(&record);
}

// Takes the button's component, whereas the SetActive brought in from LevelWindow is called here
// with a game object.
void ShowButton(engine::Component* button, bool active) { Kettlemoor::PurchaseWindow::SetActive(button, active); }

}  // namespace

// Covers a window destroyed while still registered; after an OnDisable this is a second removal.
UIExtraChance::~UIExtraChance() { StopListening(); }

void UIExtraChance::StopListening() {
    EventManager::Instance()->RemoveListening<Kettlemoor::SSP_RewardAdSuccessEvent>(this);
}

void UIExtraChance::Awake(const WindowParams& paramList) {
    DialogWindow::Awake(paramList);
    if (engine::GameObject* view = ObjPanel.Get()) mMainPanel = view->GetComponent<UIExtraChancePanel>();
    UIExtraChancePanel* panel = mMainPanel.Get();
    if (!panel) {
        // Without the panel no button is bound, and OnShow still settles the offer but returns
        // before the layout.
        engine::Log::Error("UIExtraChance: the view has no UIExtraChancePanel");
        return;
    }
    AddButtonClickListener(panel->BtnClose.Get(), [this] { OnClickClose(); });
    AddButtonClickListener(panel->BtnUseProp.Get(), [this] { OnClickUseProp(); });
    AddButtonClickListener(panel->BtnAd.Get(), [this] { OnClickAd(); });
    // Both price buttons share one handler, because the purchase is described by the shop row and
    // not by the button that was pressed.
    AddButtonClickListener(panel->BtnBuy_Diamond.Get(), [this] { OnClickBuy(); });
    AddButtonClickListener(panel->BtnBuy_Coin.Get(), [this] { OnClickBuy(); });
    BindDialogView(panel->ObjMask.Get(), panel->AnimatorController.Get());
}

void UIExtraChance::OnShow(const WindowParams& paramList) {
    DialogWindow::OnShow(paramList);
    EventManager::Instance()->AddListening<Kettlemoor::SSP_RewardAdSuccessEvent>(this);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StopAllAudioEffect();
        audio->StopMusic(true);
    }
    GameBehaviourController* controller = LevelManager::mGameController.get();
    mLevelResult = controller ? controller->GetLevelResult() : nullptr;
    // The last show's offer is cleared before a new one is chosen. The click handlers test the two
    // optionals and not mCase, so a row left over here could still be bought or used when this
    // show has nothing to offer.
    mUsePropSuccess = false;
    mCase = Case::None;
    mPropData.reset();
    mShopItemData.reset();

    const GlobalConfig* config = CommonFormManager::GlobalConfigAgent();
    int shopId = 0;
    if (mLevelResult && config) {
        // The order decides when several conditions hold: try-again wins over extra, and a time
        // limit wins over a customer limit. With NeedExtra true, TimeLimit 60 and CountLimit 20,
        // the offer is extra time. With both limits at 0 the case stays None.
        if (mLevelResult->NeedTryAgain()) {
            mCase = Case::TryAgain;
            shopId = config->TryAgainShopId;
        } else if (mLevelResult->NeedExtra()) {
            if (mLevelResult->TimeLimit > 0) {
                mCase = Case::ExtraTime;
                shopId = config->AddExtraTimeShopId;
            } else if (mLevelResult->CountLimit > 0) {
                mCase = Case::ExtraCustomer;
                shopId = config->AddExtraCustomerShopId;
            }
        }
    }
    if (mCase != Case::None) {
        // The configured id leads to a shop row, and that row's PropId leads to the prop row. Both
        // must be found: if either is missing, the case falls back to None and both optionals stay
        // empty.
        const ShopItemData* shop = CommonFormManager::GetShopItemData(shopId);
        const PropData* prop = shop ? CommonFormManager::GetPropData(shop->PropId) : nullptr;
        if (!shop || !prop) {
            engine::Log::Error("没有获取到道具数据");
            mCase = Case::None;
        } else {
            // Both rows are kept together as copies, so one is filled exactly when the other is.
            // They stay filled after the window closes, which OnDisable relies on.
            mShopItemData = *shop;
            mPropData = *prop;
        }
    }

    UIExtraChancePanel* panel = mMainPanel.Get();
    if (!panel) return;
    UIExtraChancePropItem* items[] = {panel->PropRevive.Get(), panel->PropExtraTime.Get(),
                                      panel->PropExtraCustomer.Get()};
    UIExtraChancePropItem* shown = mCase == Case::TryAgain        ? items[0]
                                   : mCase == Case::ExtraTime     ? items[1]
                                   : mCase == Case::ExtraCustomer ? items[2]
                                                                  : nullptr;
    // With no case, shown is null and no existing item equals it, so all of them are hidden.
    for (UIExtraChancePropItem* item : items)
        if (item) SetActive(item->gameObject(), item == shown);

    // Stays 0 when there is no offer, so the message and the animation below fall to the same
    // choice as an empty stock.
    int stock = 0;
    if (mCase == Case::None) {
        // Nothing to offer: the way out only.
        for (engine::Component* button : {static_cast<engine::Component*>(panel->BtnUseProp.Get()),
                                          static_cast<engine::Component*>(panel->BtnAd.Get()),
                                          static_cast<engine::Component*>(panel->BtnBuy_Diamond.Get()),
                                          static_cast<engine::Component*>(panel->BtnBuy_Coin.Get())})
            ShowButton(button, false);
    } else {
        if (const PropLocalData* record = Kettlemoor::PropManager::Instance()->GetPropLocalData(mShopItemData->PropId))
            stock = record->RemainCount();
        else  // read as none in stock: the buy and advertisement layout still offers the chance
            engine::Log::Error("道具本地数据为 Null，id：" + std::to_string(mShopItemData->PropId));
        if (shown) shown->RefreshState(stock);
        // The stock picks one of two layouts. With 2 in stock the use button stands alone, the
        // message is key_failed2 and the animation gets 2. With 0 the advertisement button and the
        // price buttons take its place, with key_playingbuy2 and 1.
        if (stock > 0) {
            ShowButton(panel->BtnUseProp.Get(), true);
            ShowButton(panel->BtnAd.Get(), false);
            ShowButton(panel->BtnBuy_Diamond.Get(), false);
            ShowButton(panel->BtnBuy_Coin.Get(), false);
        } else {
            ShowButton(panel->BtnAd.Get(), true);
            ShowButton(panel->BtnUseProp.Get(), false);
            Kettlemoor::PurchaseWindow::ShowPriceButton(*mShopItemData, panel->BtnBuy_Diamond.Get(),
                                                        panel->TxtBtnDiamond.Get(), panel->BtnBuy_Coin.Get(),
                                                        panel->TxtBtnCoin.Get());
        }
    }
    LevelWindow::SetText(panel->StrMsg.Get(), stock > 0 ? "key_failed2" : "key_playingbuy2");
    LevelWindow::SetText(panel->StrTitle.Get(), "key_failed1");
    LevelWindow::SetText(panel->StrUse.Get(), "key_failed3");
    LevelWindow::SetText(panel->StrAdGet.Get(), "key_Task3");
    OnAnimePanelShow(nullptr, stock > 0 ? 2 : 1);
}

void UIExtraChance::UseSuccess() {
    // The flag must be set before the close starts, because OnDisable reads it to tell a used
    // chance from a decline.
    mUsePropSuccess = true;
    HideAndClose();
}

// Uses a single prop however many the shop row grants: an advertisement row with Count 3 adds
// three and asks to use one. The window closes from the success callback, so until that runs the
// dialog stays open.
void UIExtraChance::UseOne() {
    if (!mShopItemData) return;
    Kettlemoor::PropManager::Instance()->UseProp(mShopItemData->PropId, 1, [this] { UseSuccess(); });
}

void UIExtraChance::OnClickUseProp() {
    if (!mPropData) {
        engine::Log::Error("没有获取到道具数据");
        return;
    }
    Kettlemoor::PropManager::Instance()->UseProp(mPropData->Id, 1, [this] { UseSuccess(); });
}

void UIExtraChance::OnClickBuy() {
    if (!mShopItemData) return;
    // A refused purchase ends here with the dialog still open, so the player can choose again.
    // After a successful one the prop is used at once, without a second click.
    if (!Kettlemoor::PropManager::Instance()->BuyProp(&*mShopItemData, kBuySource)) return;
    UseOne();
}

// Grants nothing itself: the prop arrives with the reward event in OnNotify. Without a ready
// advertisement the click has no effect.
void UIExtraChance::OnClickAd() {
    if (!mShopItemData) return;
    AdManager* ads = AdManager::Instance();
    if (ads && ads->IsReadyVedioAd())
        ads->ShowVideoAd(RewardAdEnum::UIExtraChance_GetProp, AdPlacementConstants::UI_EXTRACHANCE_GETPROP);
}

void UIExtraChance::OnNotify(Kettlemoor::SSP_RewardAdSuccessEvent& msg) {
    // The event carries a reward type, and rewards asked for elsewhere must not grant this
    // dialog's prop.
    if (msg.RewardType != RewardAdEnum::UIExtraChance_GetProp || !mShopItemData) return;
    // The prop has to be added before UseOne asks for one. The gain is recorded here with the full
    // Count, while its use is recorded in OnDisable with a count of 1.
    Kettlemoor::PropManager::Instance()->AddProp(mShopItemData->PropId, mShopItemData->Count);
    SendPropsChange(PropsChangeType::Get, mPropData ? mPropData->Note : std::string(), mShopItemData->Count,
                    "复活道具/看广告获取", LevelManager::LevelId);
    UseOne();
}

void UIExtraChance::OnClickClose() {
    if (LevelManager* level = LevelManager::Instance()) {
        level->ResumeGame();
        if (GameBehaviourController* controller = level->GetGameBehaviourController()) {
            controller->CustomerPause(false);
            controller->TimelinePause();
        }
        // The level goes to its goal summary only if it still waits in one of these two states; in
        // another state the dialog just closes. mUsePropSuccess is still false on this path, so
        // OnDisable changes no state afterwards.
        if (LevelWindow::LevelWaitsIn({LevelFsmState::CheckExtra, LevelFsmState::TargetFail}))
            level->ChangeLevelState(LevelFsmState::GoalEnd);
    }
    HideAndClose();
}

void UIExtraChance::OnDisable() {
    StopListening();
    // The flag is taken and cleared first, so a second OnDisable cannot count the same chance
    // twice.
    const bool used = mUsePropSuccess;
    mUsePropSuccess = false;
    // The sheet of the running level, read again: a restart since the show made a new one.
    GameBehaviourController* controller = LevelManager::mGameController.get();
    mLevelResult = controller ? controller->GetLevelResult() : nullptr;
    if (used && mPropData && mLevelResult &&
        LevelWindow::LevelWaitsIn({LevelFsmState::CheckExtra, LevelFsmState::TargetFail})) {
        const GlobalConfig* config = CommonFormManager::GlobalConfigAgent();
        const int id = mPropData->Id;
        LevelManager* level = LevelManager::Instance();
        // The prop's id, and not mCase, decides how the level continues: either extra prop leads
        // to Extra, the try-again prop to Revive. An id that matches none of the three leaves the
        // count and the state as they are.
        if (config && (id == config->AddExtraCustomerPropId || id == config->AddExtraTimePropId)) {
            // Counted before the state change, so that whatever the new state runs already finds
            // this chance on the sheet.
            mLevelResult->ReviveCount += 1;
            SendPropsChange(PropsChangeType::Use, mPropData->Note, 1, "复活页面/使用道具", mLevelResult->LevelId);
            level->ChangeLevelState(LevelFsmState::Extra);
        } else if (config && id == config->TryAgainPropId) {
            mLevelResult->ReviveCount += 1;
            SendPropsChange(PropsChangeType::Use, mPropData->Note, 1, "复活页面使用道具", mLevelResult->LevelId);
            level->ChangeLevelState(LevelFsmState::Revive);
        }
    }
    DialogWindow::OnDisable();
}
