/*
 * Runs the cake button from the click until its effect times out. Init finds the prop through the
 * global config and supplies the window without which clicks are ignored. With stock in hand a
 * click goes straight to UseCake; otherwise it pauses the level, opens the purchase window and
 * leaves the use, the refresh and the resume to that window's callbacks. UseCake spends one cake
 * and grays the button, and the timeout event turns it back.
 */
#include "level/hud/UICakeItem.h"

#include <string>

#include "app/ads/AdManager.h"
#include "app/analytics/ChannelEventData_PropsChange.h"
#include "app/economy/PropManager.h"
#include "app/economy/PropUtils.h"
#include "app/event/GuideEvent.h"
#include "app/ui/UIManager.h"
#include "app/window/UIPropPurchase.h"
#include "data/config/GlobalConfig.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "data/save/GlobalData.h"
#include "data/save/PropLocalData.h"
#include "data/tables/PropData.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "framework/event/EventManager.h"
#include "framework/ui/ConStrUI.h"
#include "level/LevelManager.h"
#include "level/customer/CustomerManagerBase.h"
#include "level/rules/GameBehaviourController.h"
#include "level/window/UIGame.h"

KM_REGISTER_COMPONENT(UICakeItem, UIMonoBase, BtnCake, ObjNormalIcon, ObjGrayIcon, ObjAdd, ObjCakeCount, TxtCakeCount)

namespace {

void SetActive(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (engine::GameObject* go = obj.Get()) go->SetActive(active);
}

}  // namespace

void UICakeItem::Awake() {
    UIMonoBase::Awake();
    if (engine::Button* button = BtnCake.Get()) button->onClick().AddListener([this] { OnClickUseCake(); });
    EventManager::Instance()->AddListening<Kettlemoor::PropFullPatientTimeOutEvent>(this);
}

void UICakeItem::OnDestroy() {
    if (engine::Button* button = BtnCake.Get()) button->onClick().RemoveAllListeners();
    // Pairs with the AddListening in Awake, so the event manager does not keep a handler that is
    // being destroyed.
    EventManager::Instance()->RemoveListening<Kettlemoor::PropFullPatientTimeOutEvent>(this);
    UIMonoBase::OnDestroy();
}

PropLocalData* UICakeItem::CakeLocalData() const {
    return Kettlemoor::PropManager::Instance()->GetPropLocalData(mCakePropId);
}

void UICakeItem::Init(UIGame* uiGame) {
    mUIGame = uiGame;
    const GlobalConfig* config = Kettlemoor::CommonFormManager::GlobalConfigAgent();
    // Without a config the id falls back to 0; RefreshUI then hides the button unless both a stock
    // record and prop data exist for that id.
    mCakePropId = config ? config->CakePropId : 0;
    mCakePropData = Kettlemoor::CommonFormManager::GetPropData(mCakePropId);
    SetBtnState(false);
    RefreshUI();
}

void UICakeItem::RefreshUI() {
    PropLocalData* stock = CakeLocalData();
    GlobalData* run = DataManager::Current() ? DataManager::Current()->GlobalDataAgent() : nullptr;
    // The null checks come first because the level comparison reads both records. With an open
    // level of 5, the button is hidden at level 4 and shown from level 5.
    const bool open = stock && mCakePropData && run && run->LevelId >= mCakePropData->OpenLevelId;
    if (!open) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (stock->RemainCount() <= 0) {
        SetActive(ObjAdd, true);
        SetActive(ObjCakeCount, false);
    } else {
        SetActive(ObjCakeCount, true);
        if (engine::Text* count = TxtCakeCount.Get()) count->SetText(std::to_string(stock->RemainCount()));
        SetActive(ObjAdd, false);
    }
}

void UICakeItem::SetBtnState(bool isGray) {
    SetActive(ObjGrayIcon, isGray);
    SetActive(ObjNormalIcon, !isGray);
    if (engine::Button* button = BtnCake.Get()) button->SetInteractable(!isGray);
}

void UICakeItem::OnClickUseCake() {
    if (!mUIGame) return;
    // Outside the running states a purchase would pause and resume a level that is ending or waiting.
    if (!UIGame::IsLevelPlaying()) return;
    PropLocalData* stock = CakeLocalData();
    if (!stock) {
        engine::Log::Error("Cake Local Data is Null!");
        return;
    }
    LevelManager* level = LevelManager::Instance();
    // Sent before the stock is looked at, so during a guide the click is reported whether it uses
    // a cake or opens the purchase window.
    if (level->IsInGuide())
        EventManager::Instance()
            ->TriggerEvent<Kettlemoor::GuideEvent>()
            ->Data(GuideFinishConditionEnum::ClickItem)
            .Trigger();
    if (stock->RemainCount() > 0) {
        UseCake();
        return;
    }
    // From here each path has to resume the level: at once when the window does not open as
    // expected, otherwise in the panel's close callback.
    level->PauseGame();
    const GlobalConfig* config = Kettlemoor::CommonFormManager::GlobalConfigAgent();
    UIManager* ui = UIManager::Current();
    Window* window = ui ? ui->OpenWindow(UIRootType::TopWindow, ConStrUI::PropPurchasePanel, true,
                                         {config ? config->CakeShopId : 0, std::string(kPurchaseSource)})
                        : nullptr;
    auto* purchase = dynamic_cast<Kettlemoor::UIPropPurchase*>(window);
    if (!purchase) {
        // No way to buy: the level is not left paused.
        level->ResumeGame();
        return;
    }
    // The callbacks may run after this item is gone, so they hold a Ref and test it instead of
    // capturing this.
    engine::Ref<UICakeItem> self(this);
    purchase->RegisterPurchaseCallback([self] {
        if (UICakeItem* cake = self.Get()) cake->UseCake();
    });
    purchase->RegisterPanelCloseCallback([self] {
        if (UICakeItem* cake = self.Get()) cake->RefreshUI();
        // Kept outside the check on the cake, so the level resumes even if the button no longer
        // exists.
        if (LevelManager* running = LevelManager::Instance()) running->ResumeGame();
    });
}

void UICakeItem::UseCake() {
    GameBehaviourController* controller = LevelManager::mGameController.get();
    CustomerManagerBase* customers = controller ? controller->GetCustomerManager() : nullptr;
    // This and the next checks come before anything is recorded or spent: a refused use costs no
    // cake and leaves the button as it was.
    if (!customers || !customers->CanUsePatienceFullProp()) return;
    PropLocalData* stock = CakeLocalData();
    if (!stock || !mCakePropData) return;
    int seconds = 0;
    // The effect's length in seconds comes from the prop's data; if it can't be read, the cake is
    // not used.
    if (!Utils::TryGetPropIntValue(*mCakePropData, seconds)) return;
    if (AdManager* ads = AdManager::Instance()) {
        ChannelEventData_PropsChange record;
        record.SetChangeType(PropsChangeType::Use)
            .SetPropType(mCakePropData->Note)
            .SetNum(1)
            .SetSource(std::string(kUseSource))
            .SetLevel(LevelManager::LevelId);
        ads->SendEvent_PropsChange(&record);
    }
    stock->SetRemainCount(stock->RemainCount() - 1);
    customers->SetCustomerPatienceFull(seconds);
    RefreshUI();
    // RefreshUI updates the count and the "+" but not the gray state, so the button is grayed
    // separately, even when cakes remain.
    SetBtnState(true);
}

void UICakeItem::OnNotify(Kettlemoor::PropFullPatientTimeOutEvent&) { SetBtnState(false); }
